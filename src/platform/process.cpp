/*
 * Starts a program with posix_spawnp, collects its two output streams through pipes and then reaps
 * it. One poll loop drains both pipes, so a child that fills one pipe is not stuck while the
 * parent waits on the other. Reading normally ends when both streams reach end of file or the time
 * limit passes, and the exit status is collected after that.
 */
#include "platform/process.hpp"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/files.hpp"

extern char** environ;

namespace vh::platform {
namespace {

struct Pipe {
    int read_end = -1;
    int write_end = -1;
    bool open() {
        int fds[2];
        // O_CLOEXEC keeps the original descriptors out of the started program; the copies dup2
        // makes as 1 and 2 do not carry the flag and stay open there.
        if (::pipe2(fds, O_CLOEXEC) != 0) return false;
        read_end = fds[0];
        write_end = fds[1];
        return true;
    }
    void close_all() {
        if (read_end >= 0) ::close(read_end);
        if (write_end >= 0) ::close(write_end);
        read_end = write_end = -1;
    }
};

}  // namespace

ProcessOutput run_process(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
    ProcessOutput result;
    if (argv.empty()) {
        result.start_error = os_error_text(EINVAL);
        return result;
    }
    Pipe out_pipe, err_pipe;
    if (!out_pipe.open() || !err_pipe.open()) {
        // errno is read before close_all, whose close calls could overwrite it.
        result.start_error = os_error_text(errno);
        out_pipe.close_all();
        err_pipe.close_all();
        return result;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out_pipe.write_end, 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe.write_end, 2);

    std::vector<char*> args;
    // The pointers borrow the strings in argv, which must stay unchanged until the spawn returns.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    const int spawn_error = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out_pipe.write_end);
    ::close(err_pipe.write_end);
    // End of file arrives only once every write end is closed, the parent's included. The -1 stops
    // close_all from closing the same numbers again.
    out_pipe.write_end = err_pipe.write_end = -1;
    if (spawn_error != 0) {
        result.start_error = os_error_text(spawn_error);
        out_pipe.close_all();
        err_pipe.close_all();
        return result;
    }
    result.started = true;

    const auto deadline = std::chrono::steady_clock::now() + limit;
    pollfd fds[2] = {{out_pipe.read_end, POLLIN, 0}, {err_pipe.read_end, POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open_streams = 2;
    char buf[8192];
    while (open_streams > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // A remainder under one millisecond truncates to 0 and counts as expired; a negative
        // timeout would make poll wait without limit.
        if (left.count() <= 0) {
            result.timed_out = true;
            break;
        }
        const int ready = ::poll(fds, 2, int(left.count()));
        if (ready < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, std::size_t(n));
            } else if (n == 0 || errno != EINTR) {
                // poll ignores negative descriptors, so a finished stream is no longer watched;
                // out_pipe and err_pipe still hold the number for closing.
                fds[i].fd = -1;
                --open_streams;
            }
        }
    }
    // The kill comes before waitpid, which would otherwise wait for the program to end by itself.
    if (result.timed_out) ::kill(pid, SIGKILL);
    out_pipe.close_all();
    err_pipe.close_all();

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace vh::platform
