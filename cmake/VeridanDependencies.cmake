# Imported targets for the Debian libraries the program calls. Debian's split OpenCV
# packages ship no CMake package file, so each module is found by hand.

find_path(VERIDAN_OPENCV_INCLUDE opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
foreach(module core imgproc imgcodecs calib3d features2d flann stitching video highgui
       xphoto quality)
    find_library(VERIDAN_OPENCV_${module} opencv_${module})
    if(VERIDAN_OPENCV_${module})
        add_library(OpenCV::${module} SHARED IMPORTED GLOBAL)
        set_target_properties(OpenCV::${module} PROPERTIES
            IMPORTED_LOCATION "${VERIDAN_OPENCV_${module}}"
            INTERFACE_INCLUDE_DIRECTORIES "${VERIDAN_OPENCV_INCLUDE}")
    endif()
endforeach()

# OpenSSL's crypto library (PBKDF2), which SQLCipher links too.
find_package(OpenSSL REQUIRED COMPONENTS Crypto)

# pkg-config modules: FFmpeg, zbar, libdmtx, SQLCipher, libzip, libjpeg.
pkg_check_modules(FFMPEG IMPORTED_TARGET libavformat libavcodec libavutil libswscale)
pkg_check_modules(ZBAR IMPORTED_TARGET zbar)
pkg_check_modules(DMTX IMPORTED_TARGET libdmtx)
pkg_check_modules(SQLCIPHER IMPORTED_TARGET sqlcipher)
pkg_check_modules(LIBZIP IMPORTED_TARGET libzip)
pkg_check_modules(LIBJPEG IMPORTED_TARGET libjpeg)

find_path(VERIDAN_DXFLIB_INCLUDE dl_dxf.h PATH_SUFFIXES dxflib)
find_library(VERIDAN_DXFLIB dxflib)
if(VERIDAN_DXFLIB_INCLUDE AND VERIDAN_DXFLIB)
    add_library(dxflib::dxflib SHARED IMPORTED GLOBAL)
    set_target_properties(dxflib::dxflib PROPERTIES
        IMPORTED_LOCATION "${VERIDAN_DXFLIB}"
        INTERFACE_INCLUDE_DIRECTORIES "${VERIDAN_DXFLIB_INCLUDE}")
endif()

find_package(X11)

find_package(ZLIB REQUIRED)
