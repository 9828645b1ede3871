# The Debian package: `cpack -G DEB` in a release build (scripts/package). The libraries the
# program links are found by dpkg-shlibdeps; what it needs besides them (plugins, catalogues,
# fonts, xdg-utils) is the "Runtime" section of scripts/packages.txt.
file(STRINGS "${PROJECT_SOURCE_DIR}/scripts/packages.txt" veridan_package_lines)
set(veridan_runtime_packages "")
set(veridan_in_runtime FALSE)
foreach(line IN LISTS veridan_package_lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^#")
        # The section runs from its heading to the next comment.
        if(line MATCHES "^# Runtime")
            set(veridan_in_runtime TRUE)
        else()
            set(veridan_in_runtime FALSE)
        endif()
    elseif(veridan_in_runtime AND NOT line STREQUAL "")
        list(APPEND veridan_runtime_packages "${line}")
    endif()
endforeach()
if(NOT veridan_runtime_packages)
    message(FATAL_ERROR "scripts/packages.txt has no Runtime section")
endif()
list(JOIN veridan_runtime_packages ", " veridan_runtime_depends)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veridan)
set(CPACK_PACKAGE_VENDOR "The Veridan developers")
set(CPACK_PACKAGE_CONTACT "The Veridan developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "live video, pictures and calibrated measurements from digital microscopes")
set(CPACK_PACKAGE_DESCRIPTION
    "Veridan shows the live video of a digital inspection microscope or capillaroscopy camera, drives serial zoom cameras, takes snapshots and recordings and draws calibrated measurements on live and still pictures.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${veridan_runtime_depends}")
include(CPack)
