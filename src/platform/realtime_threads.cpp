/*
 * Walks the numeric entries of /proc to find threads under a real-time policy and moves them to
 * SCHED_OTHER. The same walker serves for the threads of one process and for the search for this
 * process's children, which are recognised by the parent id in their stat file.
 */
#include "platform/realtime_threads.hpp"

#include <sched.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/linux/proc_text.hpp"
#include "platform/linux/procfs_parsers.hpp"

namespace vh::platform {
namespace {

namespace fs = std::filesystem;

// The ids under a /proc folder: processes, or a process's threads.
template <class Visit>
void for_each_id(const fs::path& folder, Visit visit) {
    // With the error_code overloads, a folder that vanishes during the walk ends it quietly
    // instead of throwing.
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (const auto id = proc_text::entry_id(it->path().filename().string())) visit(static_cast<int>(*id));
}

// The parent's id from /proc/<pid>/stat; 0 for a process that is gone meanwhile.
std::uint64_t parent_of(int pid) {
    const std::optional<std::string> text = proc_text::read_if_present("/proc/" + std::to_string(pid) + "/stat");
    const std::optional<procfs::ProcessStat> stat = text ? procfs::parse_process_stat(*text) : std::nullopt;
    return stat ? stat->parent : 0;
}

}  // namespace

int demote_realtime_threads(int pid) {
    int moved = 0;
    for_each_id("/proc/" + std::to_string(pid) + "/task", [&moved](int tid) {
        // The kernel may report the policy with the reset-on-fork flag added, which would defeat
        // the comparisons below. For a thread already gone the result is -1, which stays negative
        // after masking and matches neither policy.
        const int policy = ::sched_getscheduler(tid) & ~SCHED_RESET_ON_FORK;
        if (policy != SCHED_FIFO && policy != SCHED_RR) return;
        // SCHED_OTHER accepts only priority 0, which the empty braces give.
        const sched_param ordinary{};
        if (::sched_setscheduler(tid, SCHED_OTHER, &ordinary) == 0) ++moved;
    });
    return moved;
}

int demote_realtime_threads_of_tree() {
    const int self = static_cast<int>(::getpid());
    int moved = demote_realtime_threads(self);
    for_each_id("/proc", [&moved, self](int pid) {
        if (pid != self && parent_of(pid) == static_cast<std::uint64_t>(self)) moved += demote_realtime_threads(pid);
    });
    return moved;
}

}  // namespace vh::platform
