#pragma once
// Where a download of the page is saved and under which name. The name comes
// from the page, so it is outside input: it never leaves the download folder
// and never names a hidden file.

#include <cstdint>
#include <string>
#include <string_view>

namespace vh::host {

// The XDG download folder when one is set (xdg-user-dirs sets the home itself
// for a folder the player switched off), else ~/Downloads.
std::string download_folder(const char* xdg_download, const std::string& home);

// A plain file name made from the page's suggestion: its last path component,
// with control characters replaced by "_", leading dots and blanks and
// trailing blanks removed, cut to a length every file system takes; "download"
// when nothing is left.
std::string safe_download_name(std::string_view suggested);

// The name to try after `name` was taken `n` times: " (n)" before the first
// dot, so "a.cs2profile.json" gives "a (1).cs2profile.json".
std::string numbered_download_name(const std::string& name, int n);

// Whether the file system of `folder` takes `bytes` more: room for them is reserved
// in an unnamed file and given back, so a quota counts as well as free space.
bool has_room_for(const std::string& folder, std::uint64_t bytes);

// Puts `bytes` whole into `folder` (created when missing) as a new file named
// `name`, or the first numbered name that is free, through the safe writer's
// no-replace placement; nothing existing is replaced. Answers the file's path.
// Throws platform::FileError.
std::string save_download(const std::string& folder, const std::string& name, std::string_view bytes);

}  // namespace vh::host
