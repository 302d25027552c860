# The Debian package: `cpack -G DEB` in a build tree (packaging/linux/make_deb.sh)
# makes tavrino_<version>_amd64.deb from the install rules, installed below /usr.
# Files only the package carries (the man page, the Debian documents, the
# marker that keeps a packaged copy out of portable mode) are added to the
# staged tree by package_only_files.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrino)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tavrino developers")
set(CPACK_PACKAGE_CONTACT "The Tavrino developers <maintainers@tavrino.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "save and restore the positions of the desktop icons")
set(CPACK_PACKAGE_DESCRIPTION "Tavrino saves where every icon on the desktop stands into timestamped JSON
backups and puts the icons back later, scaled to the screen when the
resolution changed. It has a tray icon, a backup manager with previews,
hiding and showing of the icons, statistics and a command line, and works
with the GNOME, KDE Plasma, Xfce, MATE, Cinnamon, LXDE and LXQt desktops.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tavrino.app/)
# Depends from the shared libraries the binaries use (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_only_files.cmake)
# Read by package_only_files.cmake (CPack passes on CPACK_* variables only).
set(CPACK_TAVRINO_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_TAVRINO_RESOURCE_SUBDIR ${TAVRINO_RESOURCE_SUBDIR})
include(CPack)
