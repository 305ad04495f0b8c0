#include "platform/files.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/utf8.hpp"

namespace vh::platform {

std::string os_error_text(int code) {
    return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")";
}

namespace {

[[noreturn]] void fail(int code) { throw FileError(code, os_error_text(code)); }

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now so a failed close (a late write error) is seen.
    int close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// Reads into out[done..] until `out` is full or the file ends; the count read.
std::size_t read_into(int fd, std::string& out, std::size_t done) {
    while (done < out.size()) {
        ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        if (n == 0) break;
        done += std::size_t(n);
    }
    return done;
}

}  // namespace

std::string read_file(const std::string& path, ReadLimits limits) {
    // Non-blocking, so opening a FIFO returns at once and is refused below.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (limits.follow_links ? 0 : O_NOFOLLOW);
    Fd fd(::open(path.c_str(), flags));
    if (fd.get() < 0) fail(errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) fail(errno);
    if (S_ISDIR(info.st_mode)) fail(EISDIR);
    if (!S_ISREG(info.st_mode)) throw FileError(EINVAL, "Not a regular file");
    const std::size_t cap = limits.max_bytes;
    const auto stated = std::size_t(info.st_size);
    if (stated > cap) fail(EFBIG);

    // One read of the stated size; files that state no size (procfs, sysfs)
    // or that grew meanwhile are read on in growing steps up to the cap.
    std::string out(stated, '\0');
    std::size_t done = read_into(fd.get(), out, 0);
    if (done == stated && stated != 0) return out;
    while (done == out.size()) {
        if (out.size() > cap) fail(EFBIG);
        out.resize(std::min(std::max<std::size_t>(out.size() * 2, 4096), cap + 1));
        done = read_into(fd.get(), out, done);
    }
    if (done > cap) fail(EFBIG);
    out.resize(done);
    return out;
}

std::optional<std::string> read_text_file(const std::string& path, ReadLimits limits) {
    try {
        std::string bytes = read_file(path, limits);
        if (!text::is_valid_utf8(bytes)) return std::nullopt;
        return bytes;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

namespace {

void write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        done += std::size_t(n);
    }
}

std::string parent_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Flushes the folder's entries, so the new name survives a power cut.
void sync_folder(const std::string& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

// A complete, flushed file under a hidden temporary name beside `target`;
// removed again unless it was given its final name.
class StagedFile {
public:
    StagedFile(const std::string& target, std::string_view bytes, mode_t mode) {
        const std::size_t slash = target.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
        const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        // The name ends in neither ".cfg" nor ".json", so no listing takes a
        // left-over temporary file for a backup or a session.
        path_ = folder + "." + name + ".tmp-XXXXXX";
        Fd fd(::mkostemp(path_.data(), O_CLOEXEC));
        if (fd.get() < 0) fail(errno);
        try {
            if (::fchmod(fd.get(), mode) != 0) fail(errno);
            write_all(fd.get(), bytes);
            if (::fsync(fd.get()) != 0) fail(errno);
            if (fd.close() != 0) fail(errno);
        } catch (...) {
            ::unlink(path_.c_str());
            throw;
        }
    }
    ~StagedFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    const std::string& path() const { return path_; }
    void placed() { path_.clear(); }

private:
    std::string path_;
};

// The mode a replaced regular file had, so a rewrite keeps it.
mode_t mode_for(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
    return 0644;
}

}  // namespace

void write_file(const std::string& path, std::string_view bytes) {
    StagedFile staged(path, bytes, mode_for(path));
    if (::rename(staged.path().c_str(), path.c_str()) != 0) fail(errno);
    staged.placed();
    sync_folder(parent_of(path));
}

bool write_new_file(const std::string& path, std::string_view bytes) {
    // An early look saves writing a file whose name is taken; the link below
    // still decides.
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) return false;
    StagedFile staged(path, bytes, 0644);
    if (::link(staged.path().c_str(), path.c_str()) != 0) {
        const int code = errno;
        if (code == EEXIST) return false;
        // File systems without hard links: a rename that refuses to replace.
        if (code != EPERM && code != EOPNOTSUPP) fail(code);
        if (::renameat2(AT_FDCWD, staged.path().c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST) return false;
            fail(errno);
        }
        staged.placed();
    }
    sync_folder(parent_of(path));
    return true;
}

}  // namespace vh::platform
