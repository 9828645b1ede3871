# The install layout of a Linux desktop program: the program in bin, its data (translations,
# report logos) in share/veridan, its loadable module in a private folder of lib, the
# desktop entry, icons, AppStream metadata and man page where desktops and man look.
include(GNUInstallDirs)

set(VERIDAN_APP_ID "org.veridan.Veridan")
set(VERIDAN_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/veridan")
set(VERIDAN_INSTALL_MODULEDIR "${CMAKE_INSTALL_LIBDIR}/veridan")
set(VERIDAN_INSTALL_FULL_DATADIR "${CMAKE_INSTALL_FULL_DATADIR}/veridan")
set(VERIDAN_INSTALL_FULL_MODULEDIR "${CMAKE_INSTALL_FULL_LIBDIR}/veridan")
