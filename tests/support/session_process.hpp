#pragma once
// A running `varnholt-invoke --session`, driven line by line, so a test can act
// after an answer has arrived instead of at guessed times.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vh::test {

class SessionProcess {
public:
    explicit SessionProcess(const std::map<std::string, std::string>& env = {});
    ~SessionProcess();
    SessionProcess(const SessionProcess&) = delete;
    SessionProcess& operator=(const SessionProcess&) = delete;

    // Sends one script line ("COMMAND JSON").
    void send(const std::string& line);

    // The next output line, or nullopt when none arrives within `limit` (a bound that only keeps
    // a test from hanging: a loaded machine may take seconds to answer).
    std::optional<std::string> next_line(std::chrono::milliseconds limit = std::chrono::seconds(60));

    // The next `count` lines; fewer when they do not arrive in time.
    std::vector<std::string> next_lines(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(60));

    // Closes the input, waits for the end and returns every line not read yet.
    std::vector<std::string> finish();

    // The process's exit status once `finish` has seen it end, else -1.
    int exit_status() const { return exit_status_; }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string pending_;
    bool ended_ = false;
    int exit_status_ = -1;
};

}  // namespace vh::test
