#include "platform/files/parsed_file.hpp"

#include <sys/stat.h>

#include "platform/files/files.hpp"

namespace vh::platform {

std::optional<FileStamp> file_stamp(const std::string& path, bool follow_links) {
    struct stat st {};
    if (holds_nul(path)) return std::nullopt;
    if ((follow_links ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) return std::nullopt;
    auto ns = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    return FileStamp{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::int64_t(st.st_size), ns(st.st_mtim),
                     ns(st.st_ctim)};
}

}  // namespace vh::platform
