/*
 * Stages a file's bytes under a hidden name beside its target, ready to be renamed or linked into
 * place. Each StagedFile first sweeps its folder of stale leftovers, then writes, sets attributes,
 * flushes and closes. Until placed() clears the path, the destructor removes the temporary name.
 */
#include "platform/file_staging.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <ctime>

#include "platform/file_descriptor.hpp"

namespace vh::platform {
namespace {

constexpr std::string_view staging_mark = ".tmp-";
constexpr std::size_t random_part = 6;  // the characters mkostemp fills in

void write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        // A write may take only part of the bytes; the loop goes on from there.
        done += std::size_t(n);
    }
}

}  // namespace

bool is_staging_name(std::string_view file_name) {
    constexpr std::size_t suffix = staging_mark.size() + random_part;
    // The suffix is 11 characters, so the shortest name accepted has 13, such as ".a.tmp-Ab12Cd".
    if (file_name.size() <= suffix + 1 || file_name.front() != '.') return false;
    if (file_name.substr(file_name.size() - suffix, staging_mark.size()) != staging_mark) return false;
    for (char c : file_name.substr(file_name.size() - random_part))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

void sweep_stale_staging(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::time_t stale_before = std::time(nullptr) - stale_staging_seconds;
    while (const dirent* entry = ::readdir(dir)) {
        if (!is_staging_name(entry->d_name)) continue;
        struct stat info {};
        // Looked up relative to the open folder, and a link is judged as itself, so S_ISREG below
        // rejects it.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(info.st_mode) && info.st_mtim.tv_sec < stale_before) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

StagedFile::StagedFile(const std::string& target, std::string_view bytes, const FileAttributes& attributes) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    sweep_stale_staging(folder.empty() ? "." : folder);
    // The name ends in neither ".cfg" nor ".json", so no listing takes a
    // left-over temporary file for a backup or a session.
    path_ = folder + "." + name + std::string(staging_mark) + std::string(random_part, 'X');
    // Fills in the X characters inside path_ itself, so path_ names the real file from here on.
    Fd fd(::mkostemp(path_.data(), O_CLOEXEC));
    if (fd.get() < 0) fail(errno);
    // A constructor that throws runs no destructor, so the file is removed here.
    try {
        write_all(fd.get(), bytes);
        // Before the fsync, so that the flush covers the mode and owner too.
        give_attributes(fd.get(), attributes);
        if (::fsync(fd.get()) != 0) fail(errno);
        if (fd.close() != 0) fail(errno);
    } catch (...) {
        ::unlink(path_.c_str());
        throw;
    }
}

StagedFile::~StagedFile() {
    // After a hard link into place path_ is still set: this drops the extra name and the file
    // stays.
    if (!path_.empty()) ::unlink(path_.c_str());
}

}  // namespace vh::platform
