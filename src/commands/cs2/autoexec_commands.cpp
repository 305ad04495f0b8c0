// The autoexec file in the game's cfg folder, its copies in the backups folder,
// and restoring one of them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/cs2/backups.hpp"
#include "commands/cs2/game_file_write.hpp"
#include "commands/file_errors.hpp"
#include "lib/command_handlers.hpp"
#include "platform/clock.hpp"
#include "platform/env.hpp"
#include "platform/files/file_status.hpp"
#include "platform/files/files.hpp"
#include "platform/files/write_cap.hpp"
#include "text/control_chars.hpp"
#include "text/utf8.hpp"

namespace vh::commands {
namespace {

// The lines joined by LF. A line break inside a line would smuggle in a line
// the caller did not send, and the game's reader stops at NUL and takes other
// control characters as part of a word, so such lines are refused. A tab is a
// blank to the game, as in the player's own cfg lines. Text the reader could
// not take back is refused before it is joined.
std::string autoexec_text(const std::vector<std::string>& lines) {
    std::size_t size = lines.empty() ? 0 : lines.size() - 1;
    for (const std::string& line : lines) {
        if (line.find_first_of("\r\n") != std::string::npos)
            throw CommandError("Write failed: line contains a line break");
        if (text::find_control_character(line, "\t") != std::string::npos)
            throw CommandError("Write failed: line contains a control character");
        size += line.size();
    }
    or_command_error("Write failed: ", [&] { platform::check_readable_size(size); });
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += '\n';
        text += lines[i];
    }
    return text;
}

// Copies the autoexec file into the backups folder; without its copy the file
// is not replaced, as it would be the only one. A failed copy is the write's
// failure.
void back_up(const platform::HeldFile& target) {
    const platform::DataFolder folder = or_command_error("", [] { return cs2::create_backups_dir(); });
    cs2::copy_into_backups(target, folder, platform::unix_seconds());
}

}  // namespace

std::string write_autoexec(CommandContext& ctx) {
    auto cfg_path = ctx.args.required<std::string>("cfgPath");
    auto lines = ctx.args.required<std::vector<std::string>>("lines");
    const std::string text = autoexec_text(lines);
    const cs2::GameFile file{cfg_path, "autoexec.cfg", "Cannot create cfg dir: ", "", "Write failed: "};
    cs2::replace_game_file(
        file, [&](const platform::HeldFile&) { return std::optional(text); },
        [](const platform::HeldFile& held) {
            if (held.exists()) back_up(held);
        });
    return json::to_text(text::to_utf8_lossy(file.path()));
}

// Only a file of the backups folder is restored, read through the folder
// opened without links: any other path could copy an unrelated file (or a
// planted link's target) into the game's cfg folder. The file it replaces is
// first copied into the backups, as every write does, so a wrong choice can
// be undone.
std::string restore_backup(CommandContext& ctx) {
    auto backup_path = ctx.args.required<std::string>("backupPath");
    auto cfg_path = ctx.args.required<std::string>("cfgPath");
    if (!platform::path_exists(backup_path)) throw CommandError("Backup file not found: " + backup_path);
    constexpr std::string_view failed = "Restore failed: ";
    // Held open while the file is read through it.
    const std::optional<platform::DataFolder> folder = or_command_error(failed, cs2::open_backups_dir);
    const std::optional<std::string> name = folder ? cs2::name_inside(backup_path, *folder) : std::nullopt;
    if (!name) throw CommandError("Restore failed: the file is not in the backups folder");
    std::optional<platform::HeldFile> source;
    cs2::replace_game_file(
        cs2::GameFile{cfg_path, "autoexec.cfg", "", "", failed},
        [&](const platform::HeldFile& target) {
            // Read whole before anything is written; a backup restored onto itself stays as it is.
            return or_command_error(failed, [&]() -> std::optional<std::string> {
                source.emplace(*folder, *name);
                if (target.is(*source)) return std::nullopt;
                return source->read();
            });
        },
        [](const platform::HeldFile& target) {
            if (target.exists()) back_up(target);
        });
    return "null";
}

std::string list_backups(CommandContext& ctx) {
    (void)ctx;
    return or_command_error("Failed to read backup directory: ", [] {
        const std::optional<platform::DataFolder> folder = cs2::open_backups_dir();
        return folder ? json::to_text(cs2::list_backup_files(*folder)) : std::string("[]");
    });
}

}  // namespace vh::commands
