/*
 * Runs the program with --session as a child process, with one pipe into its standard input and
 * one out of its standard output. Reads go into pending_, from which complete lines are cut one at
 * a time, so bytes past a line wait there for the next call. finish closes the input, which tells
 * the child to end, then drains the output and reaps the process. It resets pid_, so a later call,
 * or the destructor's, does nothing.
 */
#include "support/session_process.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace vh::test {

SessionProcess::SessionProcess(const std::map<std::string, std::string>& env) {
    int in_pipe[2], out_pipe[2];
    if (::pipe(in_pipe) || ::pipe(out_pipe)) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        ::dup2(in_pipe[0], 0);
        ::dup2(out_pipe[1], 1);
        // The child must not keep the write end of its own input, or it would never see the end of
        // that input.
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1]}) ::close(fd);
        for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
        std::string program = VARNHOLT_INVOKE;
        std::string flag = "--session";
        char* argv[] = {program.data(), flag.data(), nullptr};
        ::execv(program.c_str(), argv);
        ::_exit(127);
    }
    ::close(in_pipe[0]);
    ::close(out_pipe[1]);
    in_ = in_pipe[1];
    out_ = out_pipe[0];
    ::signal(SIGPIPE, SIG_IGN);
}

SessionProcess::~SessionProcess() {
    // Reaps the child when a test ends early, for example at a failed ASSERT, without calling
    // finish.
    if (pid_ > 0) {
        finish();
    }
}

void SessionProcess::send(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t done = 0;
    // A pipe may take part of the text, so the loop goes on with the rest. A child that is gone
    // makes write fail, as SIGPIPE is ignored, and that ends the loop; after finish in_ is -1 and
    // nothing is written.
    while (in_ >= 0 && done < text.size()) {
        const ssize_t n = ::write(in_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
}

std::optional<std::string> SessionProcess::next_line(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Buffered lines come before the end and time checks, so one that has already arrived is
        // returned even with a limit of 0. After reading "a\nb", "a" is returned and "b" stays.
        const auto newline = pending_.find('\n');
        if (newline != std::string::npos) {
            std::string line = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            return line;
        }
        if (ended_) return std::nullopt;
        // Worked out anew on each round, so interrupted polls and partial lines do not extend the
        // limit.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd fd{out_, POLLIN, 0};
        const int ready = ::poll(&fd, 1, int(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char buf[4096];
        const ssize_t n = ::read(out_, buf, sizeof buf);
        if (n > 0) pending_.append(buf, std::size_t(n));
        else if (n == 0 || errno != EINTR) ended_ = true;
    }
}

std::vector<std::string> SessionProcess::next_lines(std::size_t count, std::chrono::milliseconds limit) {
    // One deadline for all the lines together, not `limit` for each.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::vector<std::string> lines;
    while (lines.size() < count) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // With the time used up, 0 still collects lines that are already in pending_.
        auto line = next_line(left.count() > 0 ? left : std::chrono::milliseconds(0));
        if (!line) break;
        lines.push_back(std::move(*line));
    }
    return lines;
}

std::vector<std::string> SessionProcess::finish() {
    std::vector<std::string> rest;
    if (pid_ <= 0) return rest;
    // Closing comes first, because the child reads until its input ends. The output is drained
    // before waitpid, since a child blocked on a full pipe would never exit.
    if (in_ >= 0) {
        ::close(in_);
        in_ = -1;
    }
    while (auto line = next_line()) rest.push_back(std::move(*line));
    ::close(out_);
    int status = 0;
    // A process ended by a signal has no exit status, so exit_status_ stays -1.
    if (::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) exit_status_ = WEXITSTATUS(status);
    pid_ = -1;
    return rest;
}

}  // namespace vh::test
