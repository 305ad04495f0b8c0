/*
 * Keeps the optimizer's rollback files in one folder under the app data root. A save lists the
 * seconds already used, picks a free one and writes the rendered backup as a new file, all while
 * it holds the folder's turn. A listing reads the files back, drops what does not parse and sorts
 * by the stored time. Listing and removing open the folder afresh by path and treat a missing one
 * as empty, while a discard works through the folder handle kept from the save.
 */
#include "commands/optimizer/backup_store.hpp"

#include <algorithm>
#include <charconv>
#include <set>

#include "commands/file_errors.hpp"
#include "lib/command.hpp"
#include "platform/clock.hpp"
#include "platform/env.hpp"
#include "platform/files/file_turns.hpp"
#include "platform/files/files.hpp"

namespace vh::optimizer {
namespace {

bool is_ascii_alnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The seconds each file name of the folder starts with.
std::set<std::uint64_t> seconds_in_use(const platform::DataFolder& folder) {
    std::set<std::uint64_t> used;
    for (const std::string& name : folder.entry_names()) {
        std::uint64_t seconds = 0;
        const auto [rest, err] = std::from_chars(name.data(), name.data() + name.size(), seconds);
        // The number must end at a "_": "1700000000_Disable_MPO.json" yields 1700000000, while
        // "12.json", a name without leading digits and a number too large for 64 bits add nothing.
        if (err == std::errc() && rest != name.data() + name.size() && *rest == '_') used.insert(seconds);
    }
    return used;
}

constexpr std::string_view backups_folder_name = "optimizer-backups";

std::string data_root() {
    const platform::Lookup root = platform::data_root();
    if (!root.ok()) throw CommandError("Cannot find app data dir: " + root.error);
    return root.value;
}

}  // namespace

std::optional<platform::DataFolder> open_optimizer_backups_dir() {
    const std::string root = data_root();
    return or_command_error("", [&] { return platform::DataFolder::open(root, backups_folder_name); });
}

std::optional<platform::FolderTurn> take_rollback_turn() {
    const std::optional<platform::DataFolder> folder = open_optimizer_backups_dir();
    if (!folder) return std::nullopt;
    return or_command_error("", [&] { return std::optional<platform::FolderTurn>(std::in_place, *folder); });
}

std::string clean_label(std::string_view label) {
    std::string out;
    for (unsigned char c : label) {
        // In UTF-8 "é" is the bytes C3 A9: C3 becomes "_" and A9 is skipped here, so one character
        // gives one "_" and not two.
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte belongs to the character before
        out += is_ascii_alnum(c) ? char(c) : '_';
    }
    return out;
}

std::string backup_file_name(std::uint64_t seconds, std::string_view label) {
    return std::to_string(seconds) + "_" + clean_label(label) + ".json";
}

SavedBackup save_optimizer_backup(std::string_view label, std::vector<OptimizerBackupEntry> entries) {
    const std::string root = data_root();
    return or_command_error("", [&]() -> SavedBackup {
        platform::DataFolder folder = platform::DataFolder::create(root, backups_folder_name);
        // Saves take turns, in every copy of the program, so two of them never pick one second.
        const platform::FolderTurn turn(folder);
        // Listed only once the turn is held, since an earlier listing could miss a file the
        // previous holder saved. With 100 and 101 in use and the clock at 100, the loop settles on
        // 102.
        const std::set<std::uint64_t> used = seconds_in_use(folder);
        OptimizerBackup backup{std::string(label), platform::unix_seconds(), std::move(entries)};
        for (;;) {
            while (used.count(backup.created_at_unix)) ++backup.created_at_unix;
            const std::string name = backup_file_name(backup.created_at_unix, label);
            // Rendered anew on every try, because created_at_unix inside the text must match the
            // second in the name.
            if (platform::write_new_file(folder, name, render_backup(backup))) return {std::move(folder), name};
            ++backup.created_at_unix;  // taken by another process since the listing
        }
    });
}

void discard_optimizer_backup(const SavedBackup& saved) {
    // A file that cannot be removed stays behind silently, so the caller can still report the
    // failure that led to the discard.
    try {
        saved.folder.remove(saved.name);
    } catch (const platform::FileError&) {
    }
}

std::vector<ListedBackup> list_optimizer_backups() {
    const std::optional<platform::DataFolder> folder = open_optimizer_backups_dir();
    if (!folder) return {};
    const std::vector<std::string> names = or_command_error("", [&] { return folder->entry_names(); });

    std::vector<ListedBackup> listed;
    for (const std::string& name : names) {
        const auto dot = name.rfind('.');
        if (dot == std::string::npos || name.compare(dot + 1, std::string::npos, "json") != 0) continue;
        const auto text = platform::read_text_file(*folder, name, platform::own_file);
        if (!text) continue;
        auto backup = parse_backup(*text);
        if (!backup) continue;
        listed.push_back({folder->path_of(name), name, std::move(*backup)});
    }
    // The folder's own order is arbitrary here; file-name order keeps ties stable.
    std::sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.filename < b.filename; });
    // Files b, c and a with the seconds 5, 9 and 5 come out as c, a, b. The second compared is the
    // one stored in the file, not the one in its name.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& a, const auto& b) { return a.backup.created_at_unix > b.backup.created_at_unix; });
    return listed;
}

void remove_optimizer_backup(const std::string& filename) {
    const std::optional<platform::DataFolder> folder = open_optimizer_backups_dir();
    if (!folder) return;
    or_command_error("", [&] { folder->remove(filename); });
}

}  // namespace vh::optimizer
