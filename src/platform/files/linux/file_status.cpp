/*
 * Answers questions about paths with fresh system calls, turning failure into an empty or false
 * result; the existence, folder and time checks all rest on one stat lookup, so they agree on
 * links and bad paths.
 */
#include "platform/files/file_status.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <climits>
#include <cstring>

#include "platform/files/files.hpp"

namespace vh::platform {

std::optional<FileStatus> file_status(const std::string& path) {
    struct stat st {};
    // stat follows links, so a dangling link counts as missing, as does a path behind an
    // unsearchable folder. A NUL would cut the path short and query another name.
    if (holds_nul(path) || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileStatus{S_ISDIR(st.st_mode), std::int64_t(st.st_mtim.tv_sec)};
}

// PATH_MAX counts the closing NUL: with 4096, a path of 4095 bytes passes and 4096 fails.
bool can_name_file(std::string_view path) { return path.size() < PATH_MAX && !holds_nul(path); }

bool path_exists(const std::string& path) { return file_status(path).has_value(); }

bool is_directory(const std::string& path) {
    const auto status = file_status(path);
    return status && status->is_directory;
}

std::optional<std::uint64_t> last_write_unix(const std::string& path) {
    const auto status = file_status(path);
    // tv_sec is the floor of the time, so any instant before 1970 is negative.
    if (!status || status->modified_unix < 0) return std::nullopt;
    // Cannot wrap: -1, which would become a huge unsigned time, was turned away above.
    return std::uint64_t(status->modified_unix);
}

// An empty list means an empty folder, nullopt one that could not be opened. Names come unsorted,
// subfolders and hidden entries included.
std::optional<std::vector<std::string>> list_directory(const std::string& path) {
    DIR* dir = holds_nul(path) ? nullptr : ::opendir(path.c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

}  // namespace vh::platform
