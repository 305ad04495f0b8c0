/*
 * Runs the program as a child process with pipes on its standard streams, and collects its output
 * and exit code. The other two functions build on run_harness, passing either a command with its
 * JSON or a script as input. One poll loop feeds the input and drains both outputs together,
 * because handling them in turn could leave parent and child each waiting on a full pipe.
 */
#include "support/harness.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace vh::test {

HarnessRun run_harness(const std::vector<std::string>& args, const HarnessOptions& options) {
    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (::pipe(in_pipe) || ::pipe(out_pipe) || ::pipe(err_pipe)) throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::dup2(in_pipe[0], 0);
        ::dup2(out_pipe[1], 1);
        ::dup2(err_pipe[1], 2);
        // A write end of the input pipe left open in the child would keep it from ever seeing the
        // end of its own input.
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) ::close(fd);
        for (const auto& [k, v] : options.env) ::setenv(k.c_str(), v.c_str(), 1);
        std::vector<char*> argv;
        std::string program = VARNHOLT_INVOKE;
        argv.push_back(program.data());
        // execv takes pointers to writable characters, so the arguments are copied, and the copy
        // is complete before pointers into it are taken.
        std::vector<std::string> copy = args;
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in_pipe[0]);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    HarnessRun run;
    std::size_t written = 0;
    const std::string& input = options.stdin_text;
    int in_fd = in_pipe[1];
    if (input.empty()) {
        ::close(in_fd);
        // poll ignores negative descriptors, so -1 marks a stream as finished.
        in_fd = -1;
    }
    pollfd fds[3] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}, {in_fd, POLLOUT, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open_outputs = 2;
    char buf[8192];
    while (open_outputs > 0) {
        if (::poll(fds, 3, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // A hang-up can arrive with data still in the pipe, so reading goes on until read
            // returns nothing.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, std::size_t(n));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open_outputs;
            }
        }
        if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = ::write(fds[2].fd, input.data() + written, input.size() - written);
            if (n > 0) written += std::size_t(n);
            // A write may take only part of the input, so written keeps the position. Closing
            // afterwards gives the child its end of input.
            if (n <= 0 || written == input.size()) {
                ::close(fds[2].fd);
                fds[2].fd = -1;
            }
        }
    }
    if (fds[2].fd >= 0) ::close(fds[2].fd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // -1 stands for a child that did not exit normally, such as one ended by a signal; 127 also
    // results when execv fails.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!run.out.empty() && run.out.back() == '\n') run.out.pop_back();
    return run;
}

HarnessRun invoke(const std::string& command, const std::string& json, const HarnessOptions& options) {
    return run_harness({command, json}, options);
}

std::vector<std::string> run_session(const std::string& script, const HarnessOptions& options) {
    HarnessOptions with_input = options;
    // Replaces any input text already in the options.
    with_input.stdin_text = script;
    const HarnessRun run = run_harness({"--session"}, with_input);
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace vh::test
