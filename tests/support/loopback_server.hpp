#pragma once
// A small HTTP server on 127.0.0.1 (port chosen by the system) that plays
// scripted answers, for tests of the page download. It serves one connection
// at a time and stops when destroyed, or by itself after a minute.

#include <atomic>
#include <condition_variable>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vh::test {

// Bytes sent in order, each after its pause; then the connection is closed.
struct ScriptedAnswer {
    struct Step {
        std::chrono::milliseconds pause{0};
        std::string bytes;
    };
    std::vector<Step> steps;
};

// A whole response sent at once, with Content-Length and Connection: close.
ScriptedAnswer http_answer(int status, const std::string& body, const std::string& extra_headers = "");

class LoopbackServer {
public:
    // `answers` by request target (path and query); any other target gets a 404.
    explicit LoopbackServer(std::map<std::string, ScriptedAnswer> answers);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "127.0.0.1:PORT"
    std::string host() const;
    // The heads of the requests received so far, as sent.
    std::vector<std::string> requests() const;
    // Waits until `count` requests have come in; false when they have not within `limit`.
    bool wait_for_requests(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(60)) const;

private:
    void serve();
    void answer(int connection);
    bool pause(std::chrono::milliseconds duration) const;

    std::map<std::string, ScriptedAnswer> answers_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable requests_changed_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace vh::test
