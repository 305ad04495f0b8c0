#include "commands/optimizer/backup_store.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <mutex>
#include <set>

#include <unistd.h>

#include "lib/command.hpp"
#include "platform/clock.hpp"
#include "platform/env.hpp"
#include "platform/files.hpp"

namespace vh::optimizer {
namespace fs = std::filesystem;
namespace {

bool is_ascii_alnum(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The seconds each file name of the folder starts with.
std::set<std::uint64_t> seconds_in_use(const std::string& folder) {
    std::set<std::uint64_t> used;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::uint64_t seconds = 0;
        const auto [rest, err] = std::from_chars(name.data(), name.data() + name.size(), seconds);
        if (err == std::errc() && rest != name.data() + name.size() && *rest == '_') used.insert(seconds);
    }
    return used;
}

// Saves within this process take turns, so two of them never pick one second.
std::mutex save_turns;

}  // namespace

std::string optimizer_backups_dir() {
    const platform::Lookup base = platform::app_data_dir();
    if (!base.ok()) throw CommandError("Cannot find app data dir: " + base.error);
    return platform::join_path(base.value, "optimizer-backups");
}

std::string clean_label(std::string_view label) {
    std::string out;
    for (unsigned char c : label) {
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte belongs to the character before
        out += is_ascii_alnum(c) ? char(c) : '_';
    }
    return out;
}

std::string backup_file_name(std::uint64_t seconds, std::string_view label) {
    return std::to_string(seconds) + "_" + clean_label(label) + ".json";
}

std::string save_optimizer_backup(std::string_view label, std::vector<OptimizerBackupEntry> entries) {
    const std::string folder = optimizer_backups_dir();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw CommandError(platform::os_error_text(ec.value()));

    const std::lock_guard turn(save_turns);
    const std::set<std::uint64_t> used = seconds_in_use(folder);
    OptimizerBackup backup{std::string(label), platform::unix_seconds(), std::move(entries)};
    for (;;) {
        while (used.count(backup.created_at_unix)) ++backup.created_at_unix;
        const std::string path = platform::join_path(folder, backup_file_name(backup.created_at_unix, label));
        try {
            if (platform::write_new_file(path, render_backup(backup))) return path;
        } catch (const platform::FileError& e) {
            throw CommandError(e.what());
        }
        ++backup.created_at_unix;  // taken by another process since the listing
    }
}

void discard_optimizer_backup(const std::string& path) { ::unlink(path.c_str()); }

std::vector<ListedBackup> list_optimizer_backups() {
    const std::string folder = optimizer_backups_dir();
    std::error_code ec;
    if (!fs::exists(fs::status(folder, ec))) return {};
    fs::directory_iterator it(folder, ec);
    if (ec) throw CommandError(platform::os_error_text(ec.value()));

    std::vector<ListedBackup> listed;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        const auto dot = name.rfind('.');
        if (dot == std::string::npos || name.compare(dot + 1, std::string::npos, "json") != 0) continue;
        const auto text = platform::read_text_file(path.string(), platform::own_file);
        if (!text) continue;
        auto backup = parse_backup(*text);
        if (!backup) continue;
        listed.push_back({path.string(), name, std::move(*backup)});
    }
    // The folder's own order is arbitrary here; file-name order keeps ties stable.
    std::sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.filename < b.filename; });
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
        return a.backup.created_at_unix > b.backup.created_at_unix;
    });
    return listed;
}

}  // namespace vh::optimizer
