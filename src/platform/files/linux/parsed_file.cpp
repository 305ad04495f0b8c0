/*
 * Takes the stamp of a file from one fstatat call, either for a path or for a name inside an open
 * data folder, and answers nullopt on failure.
 */
#include "platform/files/parsed_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/files/data_folder.hpp"

#include "platform/files/files.hpp"

namespace vh::platform {

namespace {

std::optional<FileStamp> stamp_at(int base, std::string_view path, int flags) {
    struct stat st {};
    const std::string name(path);
    // A NUL inside the name would end it early in c_str() and stamp another file.
    if (name.empty() || holds_nul(name) || ::fstatat(base, name.c_str(), &st, flags) != 0) return std::nullopt;
    // 2 s and 5 ns become 2000000005.
    auto ns = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    return FileStamp{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::int64_t(st.st_size), ns(st.st_mtim),
                     ns(st.st_ctim)};
}

}  // namespace

std::optional<FileStamp> file_stamp(const std::string& path, bool follow_links) {
    return stamp_at(AT_FDCWD, path, follow_links ? 0 : AT_SYMLINK_NOFOLLOW);
}

std::optional<FileStamp> file_stamp(const DataFolder& folder, std::string_view name) {
    // With a slash the name could lead through a linked folder, since AT_SYMLINK_NOFOLLOW covers
    // the last part alone.
    if (name.find('/') != std::string_view::npos) return std::nullopt;
    return stamp_at(folder.fd(), name, AT_SYMLINK_NOFOLLOW);
}

}  // namespace vh::platform
