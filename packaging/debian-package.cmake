# The Debian package of the install tree: `cmake --build build --target package`
# or scripts/package writes build/varnholt_<version>_<arch>.deb. Its dependencies
# come from the libraries the program links (dpkg-shlibdeps), not from a list, with
# the one it loads when first needed.
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME ${VARNHOLT_PROGRAM})
set(CPACK_PACKAGE_VERSION ${VARNHOLT_VERSION})
set(CPACK_PACKAGE_VENDOR ${VARNHOLT_PACKAGE_AUTHOR})
set(CPACK_PACKAGE_CONTACT ${VARNHOLT_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VARNHOLT_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${VARNHOLT_SUMMARY})
set(CPACK_PACKAGE_DESCRIPTION [[A desktop tool for Counter-Strike 2 players: finds the game and the Steam
profiles, edits crosshair, viewmodel, HUD, mouse, sound, video, game settings
and key binds with live previews, and writes them back keeping copies of what
it replaces.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install rules are this folder's: packing its part alone writes nothing
# into the build folder (the whole project's install writes its manifest there).
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_CURRENT_BINARY_DIR};${PROJECT_NAME};ALL;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A tool for a game, not a game.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl is loaded at run time, once the window is up (src/platform/linux/http_curl.cpp).
set(CPACK_DEBIAN_PACKAGE_DEPENDS libcurl4)
include(CPack)
