#pragma once
// libcurl, loaded the first time a page is fetched. Only the pro-settings import
// fetches pages, and a linked libcurl would map its TLS, LDAP and SSH libraries
// into every run of the program, most of which never fetch anything.

#include <curl/curl.h>

#include <string>

namespace vh::platform {

struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_strerror) multi_strerror;
    decltype(&curl_url) url;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_strerror) url_strerror;
};

// The library's functions once it is loaded (it stays loaded), or nullptr with
// the loader's error in `error`.
const CurlLibrary* curl_library(std::string& error);

}  // namespace vh::platform
