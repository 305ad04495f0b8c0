#include "platform/files.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_descriptor.hpp"
#include "platform/file_staging.hpp"
#include "text/utf8.hpp"

namespace vh::platform {

std::string os_error_text(int code) {
    return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")";
}

namespace {

// Reads into `into` until it is full or the file ends; the count read.
std::size_t read_fully(int fd, char* into, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, into + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        if (n == 0) break;
        done += std::size_t(n);
    }
    return done;
}

struct OpenedFile {
    int fd;
    std::size_t stated_size;
};

// Opens a regular file for reading, refusing what read_file refuses before
// reading.
OpenedFile open_regular(const std::string& path, ReadLimits limits) {
    // Non-blocking, so opening a FIFO returns at once and is refused below.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (limits.follow_links ? 0 : O_NOFOLLOW);
    Fd fd(::open(path.c_str(), flags));
    if (fd.get() < 0) fail(errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) fail(errno);
    if (S_ISDIR(info.st_mode)) fail(EISDIR);
    if (!S_ISREG(info.st_mode)) throw FileError(EINVAL, "Not a regular file");
    const auto stated = std::size_t(info.st_size);
    if (stated > limits.max_bytes) fail(EFBIG);
    return {fd.release(), stated};
}

}  // namespace

std::string read_file(const std::string& path, ReadLimits limits) {
    const OpenedFile opened = open_regular(path, limits);
    Fd fd(opened.fd);
    const std::size_t stated = opened.stated_size;
    const std::size_t cap = limits.max_bytes;

    // One read of the stated size; files that state no size (procfs, sysfs)
    // or that grew meanwhile are read on in growing steps up to the cap.
    std::string out(stated, '\0');
    std::size_t done = read_fully(fd.get(), out.data(), out.size());
    if (done == stated && stated != 0) return out;
    while (done == out.size()) {
        if (out.size() > cap) fail(EFBIG);
        out.resize(std::min(std::max<std::size_t>(out.size() * 2, 4096), cap + 1));
        done += read_fully(fd.get(), out.data() + done, out.size() - done);
    }
    if (done > cap) fail(EFBIG);
    out.resize(done);
    return out;
}

FileReader::FileReader(const std::string& path, ReadLimits limits)
    : fd_(open_regular(path, limits).fd), cap_(limits.max_bytes) {}

FileReader::~FileReader() { ::close(fd_); }

std::size_t FileReader::read(std::span<char> into) {
    const std::size_t n = read_fully(fd_, into.data(), into.size());
    done_ += n;
    if (done_ > cap_) fail(EFBIG);
    return n;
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

void refuse_unreadable_size(std::string_view bytes) {
    if (bytes.size() > max_read_bytes) fail(EFBIG);
}

// Flushes the folder's entries, so the new name survives a power cut.
void sync_folder(const std::string& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

// Gives the staged file the name `path` unless an entry holds it already;
// false then.
bool place_without_replacing(StagedFile& staged, const std::string& path) {
    if (::link(staged.path().c_str(), path.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EPERM && errno != EOPNOTSUPP) fail(errno);
    // File systems without hard links: a rename that refuses to replace.
    if (::renameat2(AT_FDCWD, staged.path().c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        staged.placed();
        return true;
    }
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) fail(errno);
    // Nor that (exFAT): the name is taken by an empty file created
    // exclusively, which the complete file then replaces in one rename. A
    // reader sees no name, an empty file, or the whole file.
    Fd holder(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (holder.get() < 0) {
        if (errno == EEXIST) return false;
        fail(errno);
    }
    holder.close();
    if (::rename(staged.path().c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(path.c_str());
        fail(code);
    }
    staged.placed();
    return true;
}

}  // namespace

void write_file(const std::string& path, std::string_view bytes, const WriteOptions& options) {
    refuse_unreadable_size(bytes);
    const std::string target = options.players_file ? players_target(path) : path;
    const FileAttributes attributes = options.attributes_from.empty() ? attributes_of(target, false)
                                                                      : attributes_of(options.attributes_from, true);
    StagedFile staged(target, bytes, attributes);
    if (::rename(staged.path().c_str(), target.c_str()) != 0) fail(errno);
    staged.placed();
    sync_folder(parent_of(target));
}

bool write_new_file(const std::string& path, std::string_view bytes, const std::string& attributes_from) {
    refuse_unreadable_size(bytes);
    // An early look saves writing a file whose name is taken; the placing
    // below still decides.
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) return false;
    StagedFile staged(path, bytes, attributes_from.empty() ? FileAttributes{} : attributes_of(attributes_from, true));
    if (!place_without_replacing(staged, path)) return false;
    sync_folder(parent_of(path));
    return true;
}

}  // namespace vh::platform
