/*
 * Chooses the folder for a download, makes a plain file name of a suggested one and writes the
 * bytes under the first variant that is free. The functions share no state. save_download joins
 * folder and name as they come, so a name from the page has to go through safe_download_name
 * first.
 */
#include "host/download_target.hpp"

#include <algorithm>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/files.hpp"
#include "platform/files/folders.hpp"

namespace vh::host {
namespace {

// Numbered names tried after the name itself.
constexpr int max_numbered = 999;
// Room for " (999)" within the 255 bytes of a file name.
constexpr std::size_t max_name_bytes = 240;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The longest prefix of `text` of at most `bytes` bytes that ends between two UTF-8 characters.
std::string_view cut_utf8(std::string_view text, std::size_t bytes) {
    // Beyond this check text[bytes] exists and is the first byte left out; while it is a
    // continuation byte, the cut would split a character and moves back.
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

}  // namespace

std::string download_folder(const char* xdg_download, const std::string& home) {
    const auto trimmed = [](std::string path) {
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        return path;
    };
    // Compared without trailing slashes, so "/home/a/" counts as the home "/home/a".
    if (xdg_download && *xdg_download && trimmed(xdg_download) != trimmed(home)) return xdg_download;
    return trimmed(home) + "/Downloads";
}

std::string safe_download_name(std::string_view suggested) {
    const std::size_t slash = suggested.find_last_of("/\\");
    if (slash != std::string_view::npos) suggested.remove_prefix(slash + 1);
    std::string name;
    for (char c : suggested) {
        const auto byte = static_cast<unsigned char>(c);
        name += byte < 0x20 || byte == 0x7F ? '_' : c;
    }
    const std::size_t start = name.find_first_not_of(". \t");
    // A name of dots and blanks alone gives npos, which min turns into the full length, so all of
    // it goes.
    name.erase(0, std::min(start, name.size()));
    while (!name.empty() && is_blank(name.back())) name.pop_back();
    if (name.size() > max_name_bytes) {
        const std::size_t dot = name.find('.');
        // Counted from the first dot: a 300-byte name ending in ".cs2profile.json" keeps those 16
        // bytes, and the part before is cut to 224.
        const std::size_t ending = dot == std::string::npos ? 0 : name.size() - dot;
        // A short ending ("cs2profile.json") is kept whole and the part before it cut.
        if (ending > 0 && ending < max_name_bytes / 2)
            name = std::string(cut_utf8(name, max_name_bytes - ending)) + name.substr(dot);
        else name = std::string(cut_utf8(name, max_name_bytes));
    }
    return name.empty() ? "download" : name;
}

std::string numbered_download_name(const std::string& name, int n) {
    // Without a dot the number goes to the end: "notes" becomes "notes (2)".
    const std::size_t dot = std::min(name.find('.'), name.size());
    return name.substr(0, dot) + " (" + std::to_string(n) + ")" + name.substr(dot);
}

bool has_room_for(const std::string& folder, std::uint64_t bytes) {
    if (bytes == 0) return true;
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        // A file system without unnamed files: its count of free blocks.
        struct statvfs disk {};
        return ::statvfs(folder.c_str(), &disk) != 0 || std::uint64_t(disk.f_bavail) * disk.f_frsize >= bytes;
    }
    const int reserved = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes));
    ::close(fd);
    // posix_fallocate returns its error and does not set errno. Only a full disk or quota means
    // no; after another error the write itself has to show it.
    return reserved != ENOSPC && reserved != EDQUOT;
}

std::string save_download(const std::string& folder, const std::string& name, std::string_view bytes) {
    platform::create_folders(folder);
    for (int n = 0; n <= max_numbered; ++n) {
        const std::string path = folder + "/" + (n == 0 ? name : numbered_download_name(name, n));
        if (platform::write_new_file(path, bytes)) return path;
    }
    // Reached after 1000 names, the plain one and the numbers 1 to 999.
    throw platform::FileError(EEXIST, platform::os_error_text(EEXIST));
}

}  // namespace vh::host
