/*
 * Loads libcurl at run time and hands out a table of its functions. The first call of curl_library
 * runs load, which opens the library and looks up the functions one by one; later calls reuse that
 * result, a failure included. An empty error text is the mark of success, so a table with gaps is
 * not handed out.
 */
#include "platform/linux/curl_library.hpp"

#include <dlfcn.h>

#include <mutex>

namespace vh::platform {
namespace {

// The soname the headers were built against: the functions below keep their shape within it.
constexpr const char* soname = "libcurl.so.4";

struct Loaded {
    CurlLibrary functions{};
    std::string error;  // empty once every function was found
};

template <typename Function>
bool find(void* library, const char* name, Function& out, std::string& error) {
    // dlsym returns an untyped pointer; Function is deduced from the table's field, which takes
    // its type from curl's own header.
    out = reinterpret_cast<Function>(dlsym(library, name));
    if (!out) error = std::string("libcurl lacks ") + name;
    return out != nullptr;
}

Loaded load() {
    Loaded loaded;
    // Never closed: curl's and its TLS library's exit handlers live in it.
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror may return null, which must not be appended to a string.
        const char* why = dlerror();
        loaded.error = std::string("cannot load ") + soname + ": " + (why ? why : "unknown error");
        return loaded;
    }
    CurlLibrary& f = loaded.functions;
    std::string& e = loaded.error;
    // The chain stops at the first function not found, so the error names that one and the fields
    // after it stay null.
    find(library, "curl_global_init", f.global_init, e) && find(library, "curl_easy_init", f.easy_init, e) &&
        find(library, "curl_easy_cleanup", f.easy_cleanup, e) && find(library, "curl_easy_setopt", f.easy_setopt, e) &&
        find(library, "curl_easy_getinfo", f.easy_getinfo, e) &&
        find(library, "curl_easy_strerror", f.easy_strerror, e) && find(library, "curl_multi_init", f.multi_init, e) &&
        find(library, "curl_multi_cleanup", f.multi_cleanup, e) &&
        find(library, "curl_multi_add_handle", f.multi_add_handle, e) &&
        find(library, "curl_multi_remove_handle", f.multi_remove_handle, e) &&
        find(library, "curl_multi_perform", f.multi_perform, e) && find(library, "curl_multi_poll", f.multi_poll, e) &&
        find(library, "curl_multi_info_read", f.multi_info_read, e) &&
        find(library, "curl_multi_strerror", f.multi_strerror, e) && find(library, "curl_url", f.url, e) &&
        find(library, "curl_url_cleanup", f.url_cleanup, e) && find(library, "curl_url_set", f.url_set, e) &&
        find(library, "curl_url_strerror", f.url_strerror, e);
    return loaded;
}

}  // namespace

const CurlLibrary* curl_library(std::string& error) {
    // The language runs this initialiser once even when several threads arrive together, and the
    // pointer returned below stays valid because the object is static.
    static const Loaded loaded = load();
    error = loaded.error;
    return loaded.error.empty() ? &loaded.functions : nullptr;
}

}  // namespace vh::platform
