#pragma once
// The open descriptors and error throws the file readers and writers share.

#include <cerrno>
#include <string>
#include <string_view>
#include <unistd.h>

#include "platform/files/files.hpp"

namespace vh::platform {

[[noreturn]] inline void fail(int code) { throw FileError(code, os_error_text(code)); }

// Closes its descriptor at the end of the scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = other.release();
        }
        return *this;
    }
    int get() const { return fd_; }
    // Hands the descriptor over; this one closes nothing.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now so a failed close (a late write error) is seen.
    int close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// `name` as the name of an entry directly in a folder: EINVAL for an empty
// name, "." and "..", and one holding '/' or NUL.
inline std::string plain_name(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos || holds_nul(name))
        fail(EINVAL);
    return std::string(name);
}

// The folder part of `path` ("." for a bare name, "/" for a name at the root).
inline std::string parent_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace vh::platform
