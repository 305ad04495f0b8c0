/*
 * Makes one GET request and folds a client that could not be built, a failed request and a failed
 * body read into the error text of FetchedPage, so callers need only check ok().
 */
#include "commands/prosettings/page_fetch.hpp"

#include <variant>

#include "platform/http.hpp"
#include "text/utf8.hpp"

namespace vh::prosettings {

FetchedPage fetch_page(const std::string& address, std::chrono::milliseconds limit) {
    platform::HttpClientSettings settings;
    settings.user_agent = std::string(page_user_agent);
    settings.head_timeout = limit;
    settings.body_timeout = limit;
    settings.max_body_bytes = max_page_bytes;

    platform::HttpClientBuild built = platform::make_http_client(settings);
    if (!built.client) return {"", built.error};

    platform::HttpResult result = built.client->get(address);
    if (const auto* failure = std::get_if<platform::HttpFailure>(&result)) {
        const char* prefix =
            failure->stage == platform::HttpFailure::Stage::request ? "Network error: " : "Read error: ";
        return {"", prefix + failure->description};
    }
    // Must follow the failure return above, since std::get throws when the variant holds another
    // alternative.
    return {text::to_utf8_lossy(std::get<platform::HttpResponse>(result).body), ""};
}

}  // namespace vh::prosettings
