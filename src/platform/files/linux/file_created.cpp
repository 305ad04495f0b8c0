/*
 * Reads size and creation time with one statx call, by path or through an open folder, so both
 * describe the same file.
 */
#include "platform/files/file_created.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/files/data_folder.hpp"
#include "platform/files/files.hpp"

namespace vh::platform {

namespace {

std::optional<FileCreation> creation_at(int base, std::string_view path) {
    struct statx sx {};
    const std::string name(path);
    if (name.empty() || holds_nul(name)) return std::nullopt;
    constexpr unsigned wanted = STATX_TYPE | STATX_SIZE | STATX_BTIME | STATX_MTIME;
    if (::statx(base, name.c_str(), AT_SYMLINK_NOFOLLOW, wanted, &sx) != 0 || !S_ISREG(sx.stx_mode))
        return std::nullopt;
    // The mask tells which fields were really filled in. Half a second before 1970 is tv_sec -1
    // plus 500000000 nanoseconds, so tv_sec is already rounded down.
    const statx_timestamp& t = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_mtime;
    return FileCreation{sx.stx_size, t.tv_sec};
}

}  // namespace

std::optional<FileCreation> regular_file_creation(const std::string& path) { return creation_at(AT_FDCWD, path); }

std::optional<FileCreation> regular_file_creation(const DataFolder& folder, std::string_view name) {
    // An absolute path would make statx ignore the folder's descriptor.
    if (name.find('/') != std::string_view::npos) return std::nullopt;
    return creation_at(folder.fd(), name);
}

}  // namespace vh::platform
