/*
 * Takes size and time from one statx call: the birth time where reported, else the last
 * modification; a failed call gives nullopt.
 */
#include "platform/file_created.hpp"

#include <fcntl.h>
#include <sys/stat.h>

namespace vh::platform {

std::optional<FileCreation> file_creation(const std::string& path) {
    struct statx sx {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_SIZE | STATX_BTIME | STATX_MTIME, &sx) != 0) return std::nullopt;
    const statx_timestamp& t = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_mtime;
    return FileCreation{sx.stx_size, t.tv_sec};
}

}  // namespace vh::platform
