// The autoexec file in the game's cfg folder, its copies in the backups folder,
// and restoring one of them.
#include <filesystem>
#include <string>
#include <vector>

#include "commands/cs2/backups.hpp"
#include "lib/command_handlers.hpp"
#include "platform/clock.hpp"
#include "platform/env.hpp"
#include "platform/file_copy.hpp"
#include "platform/file_status.hpp"
#include "platform/file_turns.hpp"
#include "platform/files.hpp"
#include "text/utf8.hpp"

namespace vh::commands {
namespace {

// The lines joined by LF. A line break inside a line would smuggle in a line
// the caller did not send, so such a line is refused.
std::string autoexec_text(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find_first_of("\r\n") != std::string::npos)
            throw CommandError("Write failed: line contains a line break");
        if (i) text += '\n';
        text += lines[i];
    }
    return text;
}

}  // namespace

std::string write_autoexec(CommandContext& ctx) {
    auto cfg_path = ctx.args.required<std::string>("cfgPath");
    auto lines = ctx.args.required<std::vector<std::string>>("lines");
    std::string text = autoexec_text(lines);

    if (!platform::path_exists(cfg_path)) {
        std::error_code ec;
        std::filesystem::create_directories(cfg_path, ec);
        if (ec) throw CommandError("Cannot create cfg dir: " + platform::os_error_text(ec.value()));
    }
    std::string target = platform::join_path(cfg_path, "autoexec.cfg");
    const platform::FileTurn turn(target);

    if (platform::path_exists(target)) {
        std::string folder = cs2::backups_dir();
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) throw CommandError(platform::os_error_text(ec.value()));
        try {
            cs2::copy_into_backups(target, folder, platform::unix_seconds());
        } catch (const platform::FileError&) {
            // Without a copy the write still goes on.
        }
    }

    try {
        platform::write_file(target, text);
    } catch (const platform::FileError& e) {
        throw CommandError(std::string("Write failed: ") + e.what());
    }
    return json::to_text(text::to_utf8_lossy(target));
}

// Only a file of the backups folder is restored: any other path could copy an
// unrelated file (or a planted link's target) into the game's cfg folder.
std::string restore_backup(CommandContext& ctx) {
    auto backup_path = ctx.args.required<std::string>("backupPath");
    auto cfg_path = ctx.args.required<std::string>("cfgPath");
    if (!platform::path_exists(backup_path)) throw CommandError("Backup file not found: " + backup_path);
    if (!cs2::is_directly_inside(backup_path, cs2::backups_dir()))
        throw CommandError("Restore failed: the file is not in the backups folder");
    const std::string target = platform::join_path(cfg_path, "autoexec.cfg");
    const platform::FileTurn turn(target);
    try {
        platform::copy_file(backup_path, target, platform::own_file);
    } catch (const platform::FileError& e) {
        throw CommandError(std::string("Restore failed: ") + e.what());
    }
    return "null";
}

std::string list_backups(CommandContext& ctx) {
    (void)ctx;
    return json::to_text(cs2::list_backup_files(cs2::backups_dir()));
}

}  // namespace vh::commands
