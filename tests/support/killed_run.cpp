/*
 * Forks a child that becomes the VARNHOLT_INVOKE program, sleeps in the parent for the given
 * delay, sends SIGKILL and reaps the child. The wait status then tells whether the signal or the
 * program itself brought the end.
 */
#include "support/killed_run.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace vh::test {

KilledRun run_killed_after(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                           std::chrono::microseconds delay, const std::string& stdin_file) {
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        const int in = ::open(stdin_file.empty() ? "/dev/null" : stdin_file.c_str(), O_RDONLY);
        const int out = ::open("/dev/null", O_WRONLY);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        // Set in the child, so the test process keeps its own environment; a name that exists
        // already is replaced.
        for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
        std::string program = VARNHOLT_INVOKE;
        // execv wants writable char pointers, so argv points into these copies, which must stay
        // unchanged until the call.
        std::vector<std::string> copy = args;
        std::vector<char*> argv{program.data()};
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    // The delay runs from the fork and so includes the child's start-up. A child that ends early
    // stays a zombie until waitpid, so its pid cannot pass to another process before the kill.
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An exit by itself gives false, also the 127 of a failed execv.
    return {WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL};
}

}  // namespace vh::test
