# The pro-player page download uses libcurl (http and https only).
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
target_link_libraries(varnholt_core PUBLIC PkgConfig::CURL)
