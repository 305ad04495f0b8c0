// The game's Steam launch options in localconfig.vdf, and whether Steam's cloud
// synchronisation is on for the game.
#include <optional>
#include <string>
#include <vector>

#include "commands/cs2/launch_options.hpp"
#include "commands/cs2/steam_profiles.hpp"
#include "lib/command_handlers.hpp"
#include "platform/env.hpp"
#include "platform/files/file_status.hpp"
#include "platform/files/file_turns.hpp"
#include "platform/files/files.hpp"
#include "platform/files/write_cap.hpp"
#include "platform/steam_process.hpp"
#include "platform/steam_root.hpp"
#include "text/utf8.hpp"

namespace vh::commands {
namespace {

// Steam names a user's folder by the decimal account number; anything else
// could lead the path out of the userdata folder.
bool is_decimal_steam_id(const std::string& steam_id) {
    return !steam_id.empty() && steam_id.size() <= 20 &&
           steam_id.find_first_not_of("0123456789") == std::string::npos;
}

std::string localconfig_path(const std::string& steam_path, const std::string& steam_id) {
    using platform::join_path;
    if (!is_decimal_steam_id(steam_id)) throw CommandError("Steam id must be a decimal number");
    return join_path(join_path(join_path(join_path(steam_path, "userdata"), steam_id), "config"), "localconfig.vdf");
}

// The bytes `read` gives, as UTF-8 text; throws CommandError `prefix` + cause.
template <class Read>
std::string read_vdf(Read&& read, const std::string& prefix) {
    std::string bytes;
    try {
        bytes = read();
    } catch (const platform::FileError& e) {
        throw CommandError(prefix + e.what());
    }
    if (!text::is_valid_utf8(bytes)) throw CommandError(prefix + "stream did not contain valid UTF-8");
    return bytes;
}

}  // namespace

std::string get_cs2_launch_options(CommandContext& ctx) {
    auto steam_path = ctx.args.required<std::string>("steamPath");
    auto steam_id = ctx.args.required<std::string>("steamId");
    std::string path = localconfig_path(steam_path, steam_id);
    if (!platform::path_exists(path)) return "null";
    return json::to_text(cs2::find_launch_options(
        read_vdf([&] { return platform::read_file(path); }, "Cannot read localconfig.vdf: ")));
}

// The file is read and the game's block found before the copy is refreshed,
// so a failure leaves both localconfig.vdf and its copy as they were.
std::string set_cs2_launch_options(CommandContext& ctx) {
    auto steam_path = ctx.args.required<std::string>("steamPath");
    auto steam_id = ctx.args.required<std::string>("steamId");
    auto options = ctx.args.required<std::string>("options");
    if (cs2::launch_options_unstorable(options))
        throw CommandError("Launch options cannot contain line breaks or control characters");

    std::string path = localconfig_path(steam_path, steam_id);
    const platform::FileTurn turn(path);
    if (!platform::path_exists(path)) throw CommandError("localconfig.vdf not found at " + text::to_utf8_lossy(path));
    // Opened once: what is read and copied is the very file then replaced.
    std::optional<platform::HeldFile> file;
    try {
        file.emplace(path);
    } catch (const platform::FileError& e) {
        throw CommandError(std::string("Write error: ") + e.what());
    }
    std::string text = read_vdf([&] { return file->read(); }, "Read error: ");
    std::optional<std::string> changed = cs2::with_launch_options(text, options);
    if (!changed) throw CommandError("CS2 (app 730) section not found in localconfig.vdf");
    // Steam writes its own copy back when it exits: a change made now would be lost.
    if (platform::steam_runs_for_root(steam_path)) throw CommandError("Steam запущен — закройте Steam и сохраните снова");
    // Without a whole copy the file is not replaced.
    try {
        platform::check_readable_size(changed->size());
        platform::write_file(path + ".bak", text, platform::copy_of(*file));
        file->replace(*changed);
    } catch (const platform::FileError& e) {
        throw CommandError(std::string("Write error: ") + e.what());
    }
    return "null";
}

// The switch of the account detection names first, from its sharedconfig.vdf
// under the Steam root detection finds: no root, account or file is off.
std::string check_steam_cloud_sync(CommandContext& ctx) {
    (void)ctx;
    using platform::join_path;
    const auto install = platform::find_steam_install(platform::steam_install_candidates());
    if (!install) return "false";
    const std::vector<cs2::SteamProfile> profiles = cs2::scan_steam_profiles(install->root);
    if (profiles.empty()) return "false";
    const std::string user = join_path(join_path(install->root, "userdata"), profiles.front().steam_id);
    const auto shared = platform::read_text_file(join_path(join_path(join_path(user, "7"), "remote"), "sharedconfig.vdf"));
    return shared && cs2::cloud_enabled(*shared) ? "true" : "false";
}

}  // namespace vh::commands
