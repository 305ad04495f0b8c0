/*
 * Tells whether Steam runs by matching file identities in /proc rather than by process name.
 * steam_is_running reads the pid and the identity of the pipe from one ".steam" folder, tries the
 * named process first and scans the others only when that one does not hold the pipe.
 * steam_runs_for_root picks which ".steam" folders to put through that test. Failures to read or
 * open something end as "not running", not as an error.
 */
#include "platform/steam_process.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "platform/env.hpp"
#include "platform/files/files.hpp"
#include "platform/steam_root.hpp"

namespace vh::platform {

namespace {

// Device and inode together name one file, so two paths that reach it through different links
// compare equal, which comparing path text would miss.
struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> file_id(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

std::optional<long> read_pid(const std::string& pid_file) {
    const std::optional<std::string> text = read_text_file(pid_file, {64, true});
    if (!text) return std::nullopt;
    const std::size_t start = text->find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return std::nullopt;
    long pid = 0;
    const char* const end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data() + start, end, pid);
    if (error != std::errc() || pid <= 0) return std::nullopt;
    // Only whitespace may follow the number: "123\n" gives 123, while "123abc" is refused rather
    // than cut to 123.
    for (const char* at = stop; at < end; ++at)
        if (*at != ' ' && *at != '\t' && *at != '\r' && *at != '\n') return std::nullopt;
    return pid;
}

// Whether `visit(folder, name)` holds for a numeric entry of an open /proc or
// /proc/<pid>/fd folder. Takes the descriptor and closes it.
template <class Visit>
bool any_entry(int folder_fd, Visit&& visit) {
    // On success the stream owns folder_fd and closedir closes it, so only the failure branch
    // closes it by hand.
    DIR* const dir = ::fdopendir(folder_fd);
    if (!dir) {
        ::close(folder_fd);
        return false;
    }
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        // Skips ".", ".." and the named entries of /proc such as "self"; only the first character
        // is tested.
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
        if (visit(::dirfd(dir), entry->d_name)) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// True when one of the process's open descriptors is the file `pipe`. A
// process gone or not ours to look into holds nothing.
bool holds_open(int proc_fd, const char* pid, const FileId& pipe) {
    const int fds = ::openat(proc_fd, (std::string(pid) + "/fd").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fds < 0) return false;
    return any_entry(fds, [&](int dir, const char* fd) {
        struct stat st {};
        // Flag 0 makes fstatat follow the fd link, so the identity is that of the open file, not
        // of the link in /proc.
        return ::fstatat(dir, fd, &st, 0) == 0 && FileId{st.st_dev, st.st_ino} == pipe;
    });
}

}  // namespace

bool steam_is_running(const std::string& dot_steam) {
    const std::optional<long> pid = read_pid(join_path(dot_steam, "steam.pid"));
    if (!pid) return false;
    const std::optional<FileId> pipe = file_id(join_path(dot_steam, "steam.pipe"));
    if (!pipe) return false;
    const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (proc < 0) return false;
    bool running = holds_open(proc, std::to_string(*pid).c_str(), *pipe);
    if (!running) {
        // any_entry closes the descriptor it is given, while holds_open still needs proc as the
        // base for each openat; hence the duplicate.
        const int listing = ::dup(proc);
        running =
            listing >= 0 && any_entry(listing, [&](int, const char* other) { return holds_open(proc, other, *pipe); });
    }
    ::close(proc);
    return running;
}

bool steam_runs_for_root(const std::string& root) {
    const std::vector<SteamInstall> installs = steam_install_candidates();
    const std::optional<FileId> wanted = file_id(root);
    std::vector<std::string> tested;  // several installs share one ".steam" folder
    const auto add = [&](const SteamInstall& install) {
        if (std::find(tested.begin(), tested.end(), install.dot_steam) == tested.end())
            tested.push_back(install.dot_steam);
    };
    // Without the test of wanted, a root that cannot be read would match each install whose root
    // cannot be read either, as two empty optionals compare equal.
    for (const SteamInstall& install : installs)
        if (wanted && file_id(install.root) == wanted) add(install);
    // No install matched by identity, so each distinct ".steam" folder is tested.
    if (tested.empty())
        for (const SteamInstall& install : installs) add(install);
    return std::any_of(tested.begin(), tested.end(), steam_is_running);
}

}  // namespace vh::platform
