#include "platform/file_copy.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.hpp"

namespace vh::platform {
namespace {

bool same_file(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

void write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError(errno, os_error_text(errno));
        }
        done += std::size_t(n);
    }
}

}  // namespace

void copy_file(const std::string& from, const std::string& to) {
    std::string bytes = read_file(from);
    if (same_file(from, to)) return;
    write_file(to, bytes);
}

CreatedFile create_unique_file(std::uint64_t first, const std::function<std::string(std::uint64_t)>& path_for,
                               const std::function<std::string(std::uint64_t)>& content_for) {
    for (std::uint64_t stamp = first;; ++stamp) {
        std::string path = path_for(stamp);
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw FileError(errno, os_error_text(errno));
        }
        try {
            write_all(fd, content_for(stamp));
        } catch (...) {
            ::close(fd);
            ::unlink(path.c_str());
            throw;
        }
        if (::close(fd) != 0) {
            int code = errno;
            ::unlink(path.c_str());
            throw FileError(code, os_error_text(code));
        }
        return {path, stamp};
    }
}

}  // namespace vh::platform
