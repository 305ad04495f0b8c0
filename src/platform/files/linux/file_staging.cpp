#include "platform/files/linux/file_staging.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <ctime>

#include "platform/files/linux/file_descriptor.hpp"
#include "platform/files/linux/file_placement.hpp"
#include "platform/random.hpp"

namespace vh::platform {
namespace {

// The program's own mark and a random part no person or other program would
// choose. The name ends in neither ".cfg" nor ".json", so no listing takes a
// left-over staging file for a backup or a session.
constexpr std::string_view staging_prefix = ".varnholt-staging-";
constexpr std::size_t random_part = 24;
constexpr std::string_view name_letters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string staging_name() {
    std::array<std::byte, random_part> random{};
    fill_random(random);
    std::string name(staging_prefix);
    for (std::byte b : random) name += name_letters[std::size_t(b) % name_letters.size()];
    return name;
}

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

}  // namespace

bool is_staging_name(std::string_view file_name) {
    if (file_name.size() != staging_prefix.size() + random_part || !file_name.starts_with(staging_prefix)) return false;
    return file_name.substr(staging_prefix.size()).find_first_not_of(name_letters) == std::string_view::npos;
}

void sweep_stale_staging(int folder) {
    DIR* dir = ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir) return;
    const std::time_t stale_before = std::time(nullptr) - stale_staging_seconds;
    while (const dirent* entry = ::readdir(dir)) {
        if (is_placing_name(entry->d_name)) {
            finish_placement(folder, entry->d_name);
            continue;
        }
        if (!is_staging_name(entry->d_name)) continue;
        struct stat info {};
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(info.st_mode) && info.st_mtim.tv_sec < stale_before) ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(dir);
}

StagedFile::StagedFile(int folder, std::string_view bytes, const FileAttributes& attributes) : folder_(folder) {
    sweep_stale_staging(folder);
    // A new file takes the mode the umask leaves; one whose mode is given is
    // private until it has it.
    const mode_t mode = attributes.known ? 0600 : 0666;
    Fd fd(-1);
    for (int attempt = 0; fd.get() < 0; ++attempt) {
        name_ = staging_name();
        fd = Fd(::openat(folder, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (fd.get() < 0 && (errno != EEXIST || attempt == 3)) {
            name_.clear();
            fail(errno);
        }
    }
    try {
        write_all(fd.get(), bytes);
        give_attributes(fd.get(), attributes);
        if (::fsync(fd.get()) != 0) fail(errno);
        if (fd.close() != 0) fail(errno);
    } catch (...) {
        ::unlinkat(folder, name_.c_str(), 0);
        throw;
    }
}

StagedFile::~StagedFile() {
    if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
}

}  // namespace vh::platform
