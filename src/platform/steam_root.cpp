#include "platform/steam_root.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "platform/env.hpp"
#include "platform/files/file_status.hpp"

namespace vh::platform {

namespace {

// Where `link` points, a relative target taken from the link's folder; the
// link's own path when it is no link (an older install keeps a real folder there).
std::string link_target(const std::string& folder, std::string_view name) {
    const std::string link = join_path(folder, name);
    std::string target(4096, '\0');
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    if (n <= 0 || std::size_t(n) >= target.size()) return link;
    target.resize(std::size_t(n));
    return target.front() == '/' ? target : join_path(folder, target);
}

// When Steam last started or exited with `dot_steam` as its ".steam" folder.
std::optional<std::uint64_t> last_run_unix(const std::string& dot_steam) {
    const std::optional<std::uint64_t> started = last_write_unix(join_path(dot_steam, "steam.pid"));
    const std::optional<std::uint64_t> exited = last_write_unix(join_path(dot_steam, "registry.vdf"));
    if (!started || !exited) return started ? started : exited;
    return std::max(*started, *exited);
}

}  // namespace

std::vector<SteamInstall> steam_install_candidates(std::string_view home) {
    if (home.empty()) return {};
    const std::string dot_steam = join_path(home, ".steam");
    // Flatpak and Snap keep their own ".steam" folders. Their links are not
    // followed: they name paths as seen inside the sandbox, which outside it
    // may be the native root.
    const std::string flatpak = join_path(home, ".var/app/com.valvesoftware.Steam");
    const std::string snap = join_path(home, "snap/steam/common");
    std::vector<SteamInstall> candidates = {
        {link_target(dot_steam, "steam"), dot_steam},
        {link_target(dot_steam, "root"), dot_steam},
        {join_path(home, ".local/share/Steam"), dot_steam},
        {join_path(dot_steam, "debian-installation"), dot_steam},
        {join_path(flatpak, ".local/share/Steam"), join_path(flatpak, ".steam")},
        {join_path(snap, ".local/share/Steam"), join_path(snap, ".steam")},
    };
    // Steam's pointers usually name one of the usual roots; each is tried once.
    std::vector<SteamInstall> unique;
    for (SteamInstall& c : candidates)
        if (std::none_of(unique.begin(), unique.end(), [&](const SteamInstall& u) { return u.root == c.root; }))
            unique.push_back(std::move(c));
    return unique;
}

std::vector<SteamInstall> steam_install_candidates() {
    const Lookup home = env_var("HOME");
    if (!home.ok()) return {};
    return steam_install_candidates(home.value);
}

bool looks_like_steam_root(const std::string& folder) {
    return is_directory(join_path(folder, "steamapps")) || is_directory(join_path(folder, "userdata"));
}

std::optional<SteamInstall> find_steam_install(const std::vector<SteamInstall>& candidates) {
    std::optional<SteamInstall> found;
    std::optional<std::uint64_t> found_ran;
    for (const SteamInstall& c : candidates) {
        if (!looks_like_steam_root(c.root)) continue;
        const std::optional<std::uint64_t> ran = last_run_unix(c.dot_steam);
        if (found && !(ran && (!found_ran || *ran > *found_ran))) continue;
        found = c;
        found_ran = ran;
    }
    return found;
}

}  // namespace vh::platform
