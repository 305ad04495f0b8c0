#pragma once
// A rollback file: what one tweak recorded before it changed anything.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "json/codec.hpp"

namespace vh::optimizer {

enum class RegistryHive { CurrentUser, LocalMachine };
VH_JSON_ENUM(RegistryHive, CurrentUser, LocalMachine)

// A REG_DWORD before the change; null when it did not exist or was no 32-bit number.
struct RegistryDword {
    RegistryHive hive = RegistryHive::CurrentUser;
    std::string path;
    std::string name;
    std::optional<std::uint32_t> value;
};
VH_JSON_RECORD(RegistryDword, hive, path, name, value)

// A text value before the change; null when it did not exist or was no text.
struct RegistryString {
    RegistryHive hive = RegistryHive::CurrentUser;
    std::string path;
    std::string name;
    std::optional<std::string> value;
};
VH_JSON_RECORD(RegistryString, hive, path, name, value)

// The power scheme active before the change.
struct PowerScheme {
    std::optional<std::string> guid;
};
VH_JSON_RECORD(PowerScheme, guid)

// The AC value index of one setting of the current scheme (powercfg aliases).
struct PowerAcValue {
    std::string subgroup;
    std::string setting;
    std::optional<std::uint32_t> value;
};
VH_JSON_RECORD(PowerAcValue, subgroup, setting, value)

// A service's start type (auto, demand, boot, system, disabled) and run state.
struct Service {
    std::string name;
    std::optional<std::string> start_type;
    bool was_running = false;
};
VH_JSON_RECORD(Service, name, start_type, was_running)

// A remark kept with the backup; replay skips it.
struct Note {
    std::string message;
};
VH_JSON_RECORD(Note, message)

// Stored as one object whose first key "type" names the variant.
using OptimizerBackupEntry = std::variant<RegistryDword, RegistryString, PowerScheme, PowerAcValue, Service, Note>;

void json_write(json::Writer& w, const OptimizerBackupEntry& entry);
OptimizerBackupEntry json_read(const json::Value& v, const json::ReadContext& ctx, json::Tag<OptimizerBackupEntry>);

struct OptimizerBackup {
    std::string label;
    std::uint64_t created_at_unix = 0;
    std::vector<OptimizerBackupEntry> entries;
};
VH_JSON_RECORD(OptimizerBackup, label, created_at_unix, entries)

// The newest rollback file, as get_last_optimizer_backup answers it.
struct OptimizerBackupSummary {
    std::string filename;
    std::string path;
    std::string label;
    std::uint64_t created_at_unix = 0;
};
VH_JSON_RECORD(OptimizerBackupSummary, filename, path, label, created_at_unix)

// The stored text: two-space indent, no final line feed.
std::string render_backup(const OptimizerBackup& backup);

// A stored file's text read strictly; nullopt for anything the reader refuses.
std::optional<OptimizerBackup> parse_backup(std::string_view text);

}  // namespace vh::optimizer
