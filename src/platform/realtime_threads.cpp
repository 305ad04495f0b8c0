#include "platform/realtime_threads.hpp"

#include <sched.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace vh::platform {
namespace {

namespace fs = std::filesystem;

// The numeric entries of a /proc folder: processes, or a process's threads.
template <class Visit>
void for_each_number(const fs::path& folder, Visit visit) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        int number = 0;
        const auto [rest, failure] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (failure == std::errc() && rest == name.data() + name.size()) visit(number);
    }
}

// The parent's id from /proc/<pid>/stat, whose second field (the name) may hold spaces and ')'.
int parent_of(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    const std::size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos || name_end + 4 >= stat.size()) return -1;
    const std::string_view rest = std::string_view(stat).substr(name_end + 4);  // past ") S "
    int parent = -1;
    std::from_chars(rest.data(), rest.data() + rest.size(), parent);
    return parent;
}

}  // namespace

int demote_realtime_threads(int pid) {
    int moved = 0;
    for_each_number("/proc/" + std::to_string(pid) + "/task", [&moved](int tid) {
        const int policy = ::sched_getscheduler(tid) & ~SCHED_RESET_ON_FORK;
        if (policy != SCHED_FIFO && policy != SCHED_RR) return;
        const sched_param ordinary{};
        if (::sched_setscheduler(tid, SCHED_OTHER, &ordinary) == 0) ++moved;
    });
    return moved;
}

int demote_realtime_threads_of_tree() {
    const int self = static_cast<int>(::getpid());
    int moved = demote_realtime_threads(self);
    for_each_number("/proc", [&moved, self](int pid) {
        if (pid != self && parent_of(pid) == self) moved += demote_realtime_threads(pid);
    });
    return moved;
}

}  // namespace vh::platform
