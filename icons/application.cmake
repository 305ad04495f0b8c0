# The program's identity and package icons, fixed at build time. The host reads
# the identity through a generated header (src/host/identity.hpp.in), the
# desktop entry, the metainfo and the Debian package through these variables.
set(VARNHOLT_PRODUCT_NAME "Varnholt")
set(VARNHOLT_VERSION "0.0.13")
set(VARNHOLT_RELEASE_DATE "2026-12-16")
set(VARNHOLT_IDENTIFIER "studio.quenmar.desktop")
set(VARNHOLT_PACKAGE_NAME "brenlow-desk")
set(VARNHOLT_PACKAGE_AUTHOR "Varnholt Team")
set(VARNHOLT_PACKAGE_DESCRIPTION "Varnholt")
# The Debian package's Maintainer: whoever publishes the package sets theirs, here
# or with -DVARNHOLT_PACKAGE_MAINTAINER="Name <address>".
set(VARNHOLT_PACKAGE_MAINTAINER "Varnholt maintainers <maintainers@varnholt.example>" CACHE STRING
  "Maintainer of the Debian package: Name <address>")
set(VARNHOLT_SUMMARY "Edit and tune your Counter-Strike 2 settings with live previews")

# Package icons, in the configuration's order; each must exist.
set(VARNHOLT_PACKAGE_ICONS
  icons/32x32.png icons/128x128.png icons/128x128@2x.png icons/icon.icns icons/icon.ico)
foreach(icon ${VARNHOLT_PACKAGE_ICONS})
  if(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/../${icon})
    message(FATAL_ERROR "package icon ${icon} is missing: run tools/make-artwork")
  endif()
endforeach()
