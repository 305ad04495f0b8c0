#include "platform/files/file_created.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/files/files.hpp"

namespace vh::platform {

std::optional<FileCreation> regular_file_creation(const std::string& path) {
    struct statx sx {};
    if (holds_nul(path)) return std::nullopt;
    constexpr unsigned wanted = STATX_TYPE | STATX_SIZE | STATX_BTIME | STATX_MTIME;
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, wanted, &sx) != 0 || !S_ISREG(sx.stx_mode))
        return std::nullopt;
    const statx_timestamp& t = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_mtime;
    return FileCreation{sx.stx_size, t.tv_sec};
}

}  // namespace vh::platform
