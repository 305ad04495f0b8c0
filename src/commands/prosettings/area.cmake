# The pro-player page download uses libcurl (http and https only), loaded at run time, once the
# window is up or by the first fetch: only its headers are needed here, and the Debian package
# names it among its dependencies.
pkg_check_modules(CURL REQUIRED libcurl)
target_include_directories(varnholt_core PUBLIC ${CURL_INCLUDE_DIRS})
target_link_libraries(varnholt_core PUBLIC ${CMAKE_DL_LIBS})
