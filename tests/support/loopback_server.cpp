/*
 * Listens on a loopback port and handles connections one after another on a background thread:
 * read the request head, record it, look up its target and send the scripted steps with their
 * pauses. The recorded heads are shared with the test's thread under mutex_, and a condition
 * variable wakes whoever waits for them. Waits on that thread are cut into short slices that check
 * the atomic stopping_, which is how the destructor gets it to end. The answers are not changed
 * once the thread runs, so they need no lock.
 */
#include "support/loopback_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace vh::test {
namespace {

using Clock = std::chrono::steady_clock;
// Checked between connections, so an answer already under way may run past it.
constexpr auto lifetime = std::chrono::seconds(60);
constexpr auto slice = std::chrono::milliseconds(20);
// Tested before each read: the last one can start at 65535 bytes and add 4096, so a head may reach
// 69631.
constexpr std::size_t max_head_bytes = 64 * 1024;

std::string status_text(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

// send may take a part of the bytes, so the loop goes on from where it stopped. MSG_NOSIGNAL turns
// a client that has hung up into a false result; a SIGPIPE would end the whole test process.
bool send_all(int connection, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += std::size_t(n);
    }
    return true;
}

}  // namespace

// `extra_headers` is pasted in as it is, so each header must bring its own line end: "Location:
// /b\r\n".
ScriptedAnswer http_answer(int status, const std::string& body, const std::string& extra_headers) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + status_text(status) + "\r\n" + extra_headers +
                       "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    return {{{std::chrono::milliseconds(0), head + body}}};
}

LoopbackServer::LoopbackServer(std::map<std::string, ScriptedAnswer> answers) : answers_(std::move(answers)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) throw std::runtime_error("loopback server: socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the kernel for a free one; getsockname below writes the chosen number back into
    // `address`.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener_);
        throw std::runtime_error("loopback server: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    // Started last, since serve uses listener_ from its first step.
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    // The thread must be joined before the listener is closed, or it could poll a descriptor that
    // is closed or already reused.
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

std::string LoopbackServer::host() const { return "127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool LoopbackServer::wait_for_requests(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    // The count covers all requests since the start, and the condition is tested before waiting,
    // so requests that came earlier return true at once.
    return requests_changed_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
}

void LoopbackServer::serve() {
    const auto until = Clock::now() + lifetime;
    while (!stopping_ && Clock::now() < until) {
        pollfd ready{listener_, POLLIN, 0};
        // A timeout is the normal case here: it leads back to the loop's test of stopping_ and the
        // lifetime.
        if (::poll(&ready, 1, int(slice.count())) <= 0) continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        answer(connection);
        ::close(connection);
    }
}

void LoopbackServer::answer(int connection) {
    // Read the request head: up to the blank line, bounded in size and time.
    std::string head;
    const auto give_up = Clock::now() + std::chrono::seconds(5);
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < max_head_bytes) {
        // Given up without a record: a head that was never completed does not count as a request.
        if (stopping_ || Clock::now() >= give_up) return;
        pollfd ready{connection, POLLIN, 0};
        if (::poll(&ready, 1, int(slice.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        head.append(buffer, std::size_t(n));
    }
    {
        // Recorded before the answer starts, so a test can wait for the request and act while a
        // slow answer is still being sent.
        std::lock_guard lock(mutex_);
        requests_.push_back(head);
    }
    requests_changed_.notify_all();
    // "GET /target HTTP/1.1"
    const std::size_t target_at = head.find(' ') + 1;
    // In "GET /a?x=1 HTTP/1.1" the target starts at 4 and the next space is at 10, which gives the
    // six characters "/a?x=1".
    const std::string target = head.substr(target_at, head.find(' ', target_at) - target_at);
    const auto found = answers_.find(target);
    const ScriptedAnswer answer = found != answers_.end() ? found->second : http_answer(404, "");
    for (const auto& step : answer.steps)
        if (!pause(step.pause) || !send_all(connection, step.bytes)) return;
}

// Sleeps in slices of at most 20 ms, so 50 ms becomes about 20, 20 and 10. False means the server
// is stopping and the rest of the answer is dropped.
bool LoopbackServer::pause(std::chrono::milliseconds duration) const {
    const auto until = Clock::now() + duration;
    while (Clock::now() < until) {
        if (stopping_) return false;
        std::this_thread::sleep_for(std::min<Clock::duration>(slice, until - Clock::now()));
    }
    return !stopping_;
}

}  // namespace vh::test
