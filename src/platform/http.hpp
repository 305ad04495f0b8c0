#pragma once
// A blocking HTTP client for one GET at a time. The response head and the body
// have time limits of their own, and a failure says which of the two it hit,
// so callers can tell "no answer" from "answer cut short".

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <variant>

namespace vh::platform {

struct HttpClientSettings {
    std::string user_agent;  // the only header the caller asks for
    // From sending the request until the head of the final response has
    // arrived: connecting, TLS, sending and every redirect followed.
    std::chrono::milliseconds head_timeout{15000};
    // Reading the body, counted from the arrival of the final head.
    std::chrono::milliseconds body_timeout{15000};
    // A longer body fails as a body failure.
    std::size_t max_body_bytes = std::size_t(16) << 20;
};

struct HttpResponse {
    long status = 0;
    std::string body;  // the bytes as received, whatever the declared charset
};

struct HttpFailure {
    enum class Stage {
        request,  // no final response head: bad address, connection, TLS, redirects, head time limit
        body,  // the head arrived but the body could not be read whole
    };
    Stage stage = Stage::request;
    std::string description;  // the client's own words
};

using HttpResult = std::variant<HttpResponse, HttpFailure>;

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // One GET without a body. The address must carry an http or https scheme;
    // redirects are followed (at most ten, http and https only) and any status
    // counts as a response. TLS verifies the certificate and the host name
    // against the system's trust store.
    virtual HttpResult get(const std::string& url) = 0;
};

struct HttpClientBuild {
    std::unique_ptr<HttpClient> client;  // null when the client could not be built
    std::string error;  // then the client's description of why
};

// Loads and initialises the HTTP library on a thread of its own, once: start-up
// calls it so that the first fetch finds it ready. A client made before it has
// finished waits for it; one made without it loads the library itself.
void prepare_http_client();

HttpClientBuild make_http_client(const HttpClientSettings& settings);

}  // namespace vh::platform
