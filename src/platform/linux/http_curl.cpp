// The HTTP client on libcurl. The multi interface drives the transfer so the
// two time limits (response head, then body) can be enforced separately.
// libcurl, with the TLS libraries under it, is loaded and initialised once and
// never unloaded: by a thread of its own that start-up begins, or else by the
// first client made; a client made meanwhile waits for it. Nothing of it is torn
// down at exit, so an exit never waits for a fetch and never pulls the library
// from under one still running on a worker the process does not join.

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/http.hpp"

namespace vh::platform {
namespace {

using Clock = std::chrono::steady_clock;

// The longest single wait, so a deadline is noticed even when nothing happens.
constexpr std::chrono::milliseconds max_poll_wait{200};

// OpenSSL's OPENSSL_init_crypto and its flag that keeps it from registering an
// exit handler; that handler frees its locks and tables, and a worker inside
// OpenSSL at that moment spins on a freed lock or crashes.
using OpensslInit = int (*)(std::uint64_t options, const void* settings);
constexpr std::uint64_t openssl_init_no_atexit = 0x00080000;

// The libcurl functions the client calls.
struct Curl {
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

struct LoadedCurl {
    const Curl* curl = nullptr;  // null when it could not be loaded
    std::string error;  // then why
};

template <typename Function>
bool bind(void* library, const char* name, Function& slot) {
    slot = reinterpret_cast<Function>(dlsym(library, name));
    return slot != nullptr;
}

LoadedCurl load_curl() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) return {nullptr, dlerror()};
    static Curl curl;
    // Each slot is named after its function without the "curl_" prefix.
#define VH_BIND_CURL(slot) bind(library, "curl_" #slot, curl.slot)
    const bool bound = VH_BIND_CURL(global_init) && VH_BIND_CURL(easy_init) && VH_BIND_CURL(easy_cleanup) &&
                       VH_BIND_CURL(easy_setopt) && VH_BIND_CURL(easy_getinfo) && VH_BIND_CURL(easy_strerror) &&
                       VH_BIND_CURL(multi_init) && VH_BIND_CURL(multi_cleanup) && VH_BIND_CURL(multi_add_handle) &&
                       VH_BIND_CURL(multi_remove_handle) && VH_BIND_CURL(multi_perform) && VH_BIND_CURL(multi_poll) &&
                       VH_BIND_CURL(multi_info_read) && VH_BIND_CURL(multi_strerror) && VH_BIND_CURL(url) &&
                       VH_BIND_CURL(url_cleanup) && VH_BIND_CURL(url_set) && VH_BIND_CURL(url_strerror);
#undef VH_BIND_CURL
    if (!bound) return {nullptr, std::string("libcurl is incomplete: ") + dlerror()};
    // Found among libcurl's own dependencies; a libcurl on another TLS library has none.
    if (OpensslInit openssl_init = nullptr; bind(library, "OPENSSL_init_crypto", openssl_init))
        openssl_init(openssl_init_no_atexit, nullptr);
    if (CURLcode code = curl.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        return {nullptr, curl.easy_strerror(code)};
    return {&curl, ""};
}

const LoadedCurl& loaded_curl() {
    // Never destroyed: clients may still run while the process exits.
    static const LoadedCurl* loaded = new LoadedCurl(load_curl());
    return *loaded;
}

// Only called once a client exists, so the library is loaded.
const Curl& curl() { return *loaded_curl().curl; }

struct EasyDeleter {
    void operator()(CURL* easy) const { curl().easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl().multi_cleanup(multi); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl().url_cleanup(url); }
};

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// What the callbacks of one GET see and leave behind.
struct Transfer {
    CURL* easy = nullptr;
    const HttpClientSettings* settings = nullptr;
    std::string body;
    bool block_has_location = false;
    bool head_arrived = false;  // the head of the final response is complete
    Clock::time_point head_arrived_at{};
    std::string abort_reason;  // set when a callback stopped the transfer
};

// Header lines arrive one by one, for every response of the chain (redirects
// and interim answers included); a blank line ends one response's head.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    if (line == "\r\n" || line == "\n") {
        long status = 0;
        curl().easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        const bool interim = status >= 100 && status < 200;
        const bool followed = status >= 300 && status < 400 && status != 304 && transfer.block_has_location;
        // Trailers after a chunked body end with a blank line too; the first final head counts.
        if (!interim && !followed && !transfer.head_arrived) {
            transfer.head_arrived = true;
            transfer.head_arrived_at = Clock::now();
        }
        transfer.block_has_location = false;
    } else if (starts_with_ignoring_case(line, "location:")) {
        transfer.block_has_location = true;
    }
    return size * count;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.settings->max_body_bytes) {
        transfer.abort_reason =
            "response body is larger than " + std::to_string(transfer.settings->max_body_bytes) + " bytes";
        return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(HttpClientSettings settings) : settings_(std::move(settings)) {}

    // Makes the handles; the error text, empty on success.
    std::string open() {
        easy_.reset(curl().easy_init());
        multi_.reset(curl().multi_init());
        if (!easy_ || !multi_) return "could not create the HTTP client";
        CURL* handle = easy_.get();
        // Only web addresses may be fetched, also after a redirect.
        const auto options = {
            curl().easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https"),
            curl().easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"),
            curl().easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L),
            curl().easy_setopt(handle, CURLOPT_MAXREDIRS, 10L),
            curl().easy_setopt(handle, CURLOPT_USERAGENT, settings_.user_agent.c_str()),
            curl().easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L),
            curl().easy_setopt(handle, CURLOPT_NOSIGNAL, 1L),
        };
        for (CURLcode code : options)
            if (code != CURLE_OK) return curl().easy_strerror(code);
        return "";
    }

    HttpResult get(const std::string& url) override {
        // Parsed without guessing a scheme: an address without one is refused.
        std::unique_ptr<CURLU, UrlDeleter> parsed(curl().url());
        if (!parsed) return HttpFailure{HttpFailure::Stage::request, curl().easy_strerror(CURLE_OUT_OF_MEMORY)};
        if (CURLUcode rc = curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0); rc != CURLUE_OK)
            return HttpFailure{HttpFailure::Stage::request, curl().url_strerror(rc)};

        Transfer transfer;
        transfer.easy = easy_.get();
        transfer.settings = &settings_;
        char error_buffer[CURL_ERROR_SIZE] = {};
        CURL* easy = easy_.get();
        curl().easy_setopt(easy, CURLOPT_CURLU, parsed.get());
        curl().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, error_buffer);
        curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &on_header);
        curl().easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
        curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &on_body);
        curl().easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);

        HttpResult result = run(transfer, error_buffer);
        curl().multi_remove_handle(multi_.get(), easy);
        curl().easy_setopt(easy, CURLOPT_CURLU, nullptr);
        curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
        return result;
    }

private:
    HttpResult run(Transfer& transfer, const char* error_buffer) {
        CURLM* multi = multi_.get();
        if (CURLMcode mc = curl().multi_add_handle(multi, easy_.get()); mc != CURLM_OK)
            return HttpFailure{HttpFailure::Stage::request, curl().multi_strerror(mc)};
        const auto started = Clock::now();
        const auto head_deadline = started + settings_.head_timeout;
        auto stage = [&] { return transfer.head_arrived ? HttpFailure::Stage::body : HttpFailure::Stage::request; };

        int running = 1;
        for (;;) {
            if (CURLMcode mc = curl().multi_perform(multi, &running); mc != CURLM_OK)
                return HttpFailure{stage(), curl().multi_strerror(mc)};
            if (running == 0) break;
            const auto now = Clock::now();
            if (!transfer.head_arrived && now >= head_deadline)
                return HttpFailure{stage(), "Operation timed out after " + millis(now - started) +
                                                " milliseconds with no response head"};
            const auto body_deadline = transfer.head_arrived_at + settings_.body_timeout;
            if (transfer.head_arrived && now >= body_deadline)
                return HttpFailure{stage(), "Operation timed out after " + millis(now - transfer.head_arrived_at) +
                                                " milliseconds reading the body with " +
                                                std::to_string(transfer.body.size()) + " bytes received"};
            const auto deadline = transfer.head_arrived ? body_deadline : head_deadline;
            const auto wait = std::clamp(std::chrono::ceil<std::chrono::milliseconds>(deadline - now),
                                         std::chrono::milliseconds(1), max_poll_wait);
            if (CURLMcode mc = curl().multi_poll(multi, nullptr, 0, int(wait.count()), nullptr); mc != CURLM_OK)
                return HttpFailure{stage(), curl().multi_strerror(mc)};
        }

        CURLcode code = CURLE_OK;
        int left = 0;
        while (CURLMsg* message = curl().multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy_.get()) code = message->data.result;
        if (code != CURLE_OK) {
            std::string description = !transfer.abort_reason.empty() ? transfer.abort_reason
                                      : error_buffer[0] != '\0'      ? std::string(error_buffer)
                                                                     : std::string(curl().easy_strerror(code));
            return HttpFailure{stage(), std::move(description)};
        }
        HttpResponse response;
        curl().easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer.body);
        return response;
    }

    static std::string millis(Clock::duration elapsed) {
        return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }

    HttpClientSettings settings_;
    std::unique_ptr<CURL, EasyDeleter> easy_;
    std::unique_ptr<CURLM, MultiDeleter> multi_;
};

}  // namespace

void prepare_http_client() {
    static std::once_flag started;
    std::call_once(started, [] { std::thread([] { loaded_curl(); }).detach(); });
}

HttpClientBuild make_http_client(const HttpClientSettings& settings) {
    if (const LoadedCurl& loaded = loaded_curl(); !loaded.curl) return {nullptr, loaded.error};
    auto client = std::make_unique<CurlHttpClient>(settings);
    if (std::string error = client->open(); !error.empty()) return {nullptr, error};
    return {std::move(client), ""};
}

}  // namespace vh::platform
