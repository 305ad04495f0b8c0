#include "platform/files/files.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/data_folder.hpp"
#include "platform/files/linux/file_descriptor.hpp"
#include "platform/files/linux/file_placement.hpp"
#include "platform/files/linux/file_staging.hpp"
#include "platform/files/linux/file_walk.hpp"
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

// Refuses what read_file refuses of the open file `fd` before reading it.
std::size_t checked_size(int fd, std::size_t max_bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) fail(errno);
    if (S_ISDIR(info.st_mode)) fail(EISDIR);
    if (!S_ISREG(info.st_mode)) throw FileError(EINVAL, "Not a regular file");
    const auto stated = std::size_t(info.st_size);
    if (stated > max_bytes) fail(EFBIG);
    return stated;
}

// Opens a regular file for reading, refusing what read_file refuses before
// reading.
OpenedFile open_regular(int base, const std::string& path, ReadLimits limits) {
    if (holds_nul(path)) fail(EINVAL);
    // Non-blocking, so opening a FIFO returns at once and is refused below.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (limits.follow_links ? 0 : O_NOFOLLOW);
    Fd fd(::openat(base, path.c_str(), flags));
    if (fd.get() < 0) fail(errno);
    const std::size_t stated = checked_size(fd.get(), limits.max_bytes);
    return {fd.release(), stated};
}

// The whole file open as `fd`, which states `stated` bytes, up to `cap`.
std::string read_opened(int fd, std::size_t stated, std::size_t cap) {
    // One read of the stated size; files that state no size (procfs, sysfs)
    // or that grew meanwhile are read on in growing steps up to the cap.
    std::string out(stated, '\0');
    std::size_t done = read_fully(fd, out.data(), out.size());
    if (done == stated && stated != 0) return out;
    while (done == out.size()) {
        if (out.size() > cap) fail(EFBIG);
        out.resize(std::min(std::max<std::size_t>(out.size() * 2, 4096), cap + 1));
        done += read_fully(fd, out.data() + done, out.size() - done);
    }
    if (done > cap) fail(EFBIG);
    out.resize(done);
    return out;
}

std::string read_opened(const OpenedFile& opened, ReadLimits limits) {
    const Fd fd(opened.fd);
    return read_opened(fd.get(), opened.stated_size, limits.max_bytes);
}

std::optional<std::string> valid_text(const std::function<std::string()>& read) {
    try {
        std::string bytes = read();
        if (!text::is_valid_utf8(bytes)) return std::nullopt;
        return bytes;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string read_file(const std::string& path, ReadLimits limits) {
    return read_opened(open_regular(AT_FDCWD, path, limits), limits);
}

std::string read_file(const DataFolder& folder, std::string_view name, ReadLimits limits) {
    return read_opened(open_regular(folder.fd(), plain_name(name), limits), limits);
}

FileReader::FileReader(const std::string& path, ReadLimits limits)
    : fd_(open_regular(AT_FDCWD, path, limits).fd), cap_(limits.max_bytes) {}

FileReader::FileReader(const DataFolder& folder, std::string_view name, ReadLimits limits)
    : fd_(open_regular(folder.fd(), plain_name(name), limits).fd), cap_(limits.max_bytes) {}

FileReader::~FileReader() { ::close(fd_); }

std::size_t FileReader::read(std::span<char> into) {
    const std::size_t n = read_fully(fd_, into.data(), into.size());
    done_ += n;
    if (done_ > cap_) fail(EFBIG);
    return n;
}

std::optional<std::string> read_text_file(const std::string& path, ReadLimits limits) {
    return valid_text([&] { return read_file(path, limits); });
}

std::optional<std::string> read_text_file(const DataFolder& folder, std::string_view name, ReadLimits limits) {
    return valid_text([&] { return read_file(folder, name, limits); });
}

namespace {

void refuse_unreadable_size(std::string_view bytes) {
    if (bytes.size() > max_read_bytes) fail(EFBIG);
}

// Flushes the folder's entries, so the new name survives a power cut.
void sync_folder(int folder) { ::fsync(folder); }

}  // namespace

HeldFile::HeldFile(const std::string& path, bool players_file)
    : HeldFile(players_file ? walk_players_entry(path) : walk_entry(AT_FDCWD, path), players_file) {}

HeldFile::HeldFile(const DataFolder& folder, std::string_view name)
    : HeldFile(WalkedEntry{Fd(::fcntl(folder.fd(), F_DUPFD_CLOEXEC, 0)), plain_name(name)}, false) {}

HeldFile::HeldFile(WalkedEntry entry, bool players_file) {
    if (entry.folder.get() < 0) fail(errno);
    Fd file(open_entry(entry.folder.get(), entry.name));
    const int open_error = errno;
    struct stat info {};
    bool exists = true;
    if (file.get() >= 0) {
        if (::fstat(file.get(), &info) != 0) fail(errno);
    } else if (::fstatat(entry.folder.get(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        // A link at the program's own name, or a file it may not read: its
        // metadata still says what stands there.
        if (errno != ENOENT) fail(errno);
        exists = false;
    } else if (players_file && S_ISLNK(info.st_mode)) {
        fail(ELOOP);  // the entry became a link after the walk: never followed unseen
    }
    if (exists && players_file && S_ISREG(info.st_mode)) {
        // A file its owner made read-only stays as it is, for root too.
        if (!(info.st_mode & S_IWUSR)) fail(EACCES);
        if (::faccessat(entry.folder.get(), entry.name.c_str(), W_OK, AT_EACCESS) != 0) fail(errno);
    }
    if (exists) {
        open_error_ = file.get() >= 0 ? 0 : open_error;
        device_ = info.st_dev;
        inode_ = info.st_ino;
        attributes_ = attributes_of(info);
    }
    exists_ = exists;
    name_ = std::move(entry.name);
    file_ = file.release();
    folder_ = entry.folder.release();
}

HeldFile::~HeldFile() {
    if (file_ >= 0) ::close(file_);
    ::close(folder_);
}

std::string HeldFile::read(std::size_t max_bytes) const {
    if (file_ < 0) fail(exists_ ? open_error_ : ENOENT);
    const std::size_t stated = checked_size(file_, max_bytes);
    if (::lseek(file_, 0, SEEK_SET) != 0) fail(errno);
    return read_opened(file_, stated, max_bytes);
}

bool HeldFile::is(const HeldFile& other) const {
    return exists_ && other.exists_ && device_ == other.device_ && inode_ == other.inode_;
}

void HeldFile::replace(std::string_view bytes, const FileAttributes& attributes) {
    refuse_unreadable_size(bytes);
    StagedFile staged(folder_, bytes, attributes.known ? attributes : attributes_);
    if (::renameat(folder_, staged.name().c_str(), folder_, name_.c_str()) != 0) fail(errno);
    staged.placed();
    sync_folder(folder_);
}

void write_file(const std::string& path, std::string_view bytes, const WriteOptions& options) {
    refuse_unreadable_size(bytes);
    HeldFile(path, options.players_file).replace(bytes, options.attributes);
}

void write_file(const DataFolder& folder, std::string_view name, std::string_view bytes) {
    refuse_unreadable_size(bytes);
    HeldFile(folder, name).replace(bytes);
}

namespace {

bool write_new_entry(int folder, const std::string& name, std::string_view bytes, const FileAttributes& attributes) {
    refuse_unreadable_size(bytes);
    // An early look saves writing a file whose name is taken; the placing
    // below still decides.
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return false;
    StagedFile staged(folder, bytes, attributes);
    if (!place_without_replacing(staged, name)) return false;
    sync_folder(folder);
    return true;
}

}  // namespace

bool write_new_file(const std::string& path, std::string_view bytes, const FileAttributes& attributes) {
    const WalkedEntry entry = walk_entry(AT_FDCWD, path);
    return write_new_entry(entry.folder.get(), entry.name, bytes, attributes);
}

bool write_new_file(const DataFolder& folder, std::string_view name, std::string_view bytes,
                    const FileAttributes& attributes) {
    return write_new_entry(folder.fd(), plain_name(name), bytes, attributes);
}

std::string write_new_file_named(const DataFolder& folder, std::string_view bytes, const FileAttributes& attributes,
                                 const std::function<std::optional<std::string>(std::size_t attempt)>& name_for) {
    refuse_unreadable_size(bytes);
    StagedFile staged(folder.fd(), bytes, attributes);
    for (std::size_t attempt = 0;; ++attempt) {
        const std::optional<std::string> name = name_for(attempt);
        if (!name) fail(EEXIST);
        if (place_without_replacing(staged, plain_name(*name))) {
            sync_folder(folder.fd());
            return *name;
        }
    }
}

}  // namespace vh::platform
