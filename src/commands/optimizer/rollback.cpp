/*
 * Replays saved registry values, power settings and service states to undo the newest change.
 * restore_last_optimizer_backup takes the rollback turn, lists the files and sends the newest
 * one's entries, last to first, through replay_entry. There the Refusal visitor judges whether an
 * entry names something a tweak writes, and only then does the Replay visitor touch the machine.
 * Both answer nullopt for success and a text for failure, so failures can be gathered while the
 * remaining entries still run. The file is deleted when nothing was gathered and otherwise stays
 * for another attempt.
 */
#include "commands/optimizer/rollback.hpp"

#include <algorithm>
#include <vector>

#include "commands/optimizer/backup_store.hpp"
#include "commands/optimizer/registry_ops.hpp"
#include "commands/optimizer/tool_run.hpp"
#include "commands/optimizer/tweak_keys.hpp"
#include "lib/command.hpp"
#include "platform/files/files.hpp"
#include "platform/registry.hpp"
#include "text/utf8.hpp"

namespace vh::optimizer {
namespace {

constexpr const char* kRollbackName = "Optimizer Rollback";

// Registry names compare without regard to ASCII case.
bool equals_ignoring_case(std::string_view a, std::string_view b) { return platform::registry::same_name(a, b); }

template <std::size_t N>
bool is_one_of(std::string_view text, const std::array<std::string_view, N>& names) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return equals_ignoring_case(text, n); });
}

// Interface key names differ from machine to machine, so the path is matched by shape:
// kInterfacesPath, one backslash, then one name with no deeper subkey. With P for that prefix,
// "P\{A}" passes, while "P", "P\" and "P\{A}\B" do not.
bool is_interface_value(const RegistryDword& e) {
    // The length test has to come first: the lines below take a substring and index just past the
    // prefix, which a shorter path would not allow.
    if (e.hive != RegistryHive::LocalMachine || e.path.size() <= kInterfacesPath.size() + 1) return false;
    const std::string_view path(e.path);
    const std::string_view interface_name = path.substr(kInterfacesPath.size() + 1);
    return equals_ignoring_case(path.substr(0, kInterfacesPath.size()), kInterfacesPath) &&
           path[kInterfacesPath.size()] == '\\' && interface_name.find('\\') == std::string_view::npos &&
           is_one_of(e.name, kInterfaceValueNames);
}

bool is_known_dword(const RegistryDword& e) {
    // Hive, path and name must match within one row of the table; a listed name under some other
    // key does not pass.
    const bool fixed =
        std::any_of(kFixedDwordValues.begin(), kFixedDwordValues.end(), [&](const RegistryValueRef& ref) {
            return ref.hive == e.hive && equals_ignoring_case(ref.path, e.path) &&
                   equals_ignoring_case(ref.name, e.name);
        });
    // Any 32-bit number: the tweak recorded whatever the player's machine held.
    return fixed || is_interface_value(e);
}

// A mouse value's text: MouseSpeed 0 to 2, a threshold a number of at most two digits.
bool is_mouse_text(std::string_view name, std::string_view text) {
    if (equals_ignoring_case(name, "MouseSpeed")) return text == "0" || text == "1" || text == "2";
    // Reached for the mouse values other than MouseSpeed: "6" and "10" pass, while an empty text,
    // "-1" and "100" fail.
    return !text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A compatibility-layer text as the fullscreen tweak leaves it: an optional
// "~" or "$" marker, then flags of capital letters, digits and "_", one space apart.
bool is_layers_text(std::string_view text) {
    // Length and spacing are checked with the marker still in place, so a "~ " with no flag after
    // it fails on its closing space.
    if (text.empty() || text.size() > 512 || text.front() == ' ' || text.back() == ' ' ||
        text.find("  ") != std::string_view::npos)
        return false;
    if (text.starts_with("~ ") || text.starts_with("$ ")) text.remove_prefix(2);
    // The markers are not in this set, so only one can lead the text: "~ WIN7RTM" passes, "~ ~
    // WIN7RTM" and a lone "~" fail, and so do lower-case flags.
    return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_ ") == std::string_view::npos;
}

// The fullscreen tweak names the game's executable.
bool is_game_executable(std::string_view name) {
    constexpr std::string_view exe = "\\cs2.exe";
    // The backslash is part of the suffix, so "D:\Games\cs2.exe" passes and "D:\Games\notcs2.exe"
    // does not. The length test also keeps the unsigned subtraction from wrapping around on a
    // short name.
    return name.size() > exe.size() && equals_ignoring_case(name.substr(name.size() - exe.size()), exe);
}

// Two keys are allowed, each with its own rule for names and texts. An entry without a value is
// judged by its key and name alone.
bool is_known_string(const RegistryString& e) {
    if (e.hive != RegistryHive::CurrentUser) return false;
    if (equals_ignoring_case(e.path, kMousePath))
        return is_one_of(e.name, kMouseValueNames) && (!e.value || is_mouse_text(e.name, *e.value));
    return equals_ignoring_case(e.path, kLayersPath) && is_game_executable(e.name) &&
           (!e.value || is_layers_text(*e.value));
}

// 8-4-4-4-12 hexadecimal digits, as powercfg names a scheme.
bool is_guid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash_position = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        // Eight digits fill positions 0 to 7, so the first dash sits at 8, the next at 13 after
        // four more, then 18 and 23. A dash anywhere else fails as a non-hexadecimal character.
        if (dash_position ? c != '-' : !hex) return false;
    }
    return true;
}

constexpr std::array<std::string_view, 2> kParkingSettings = {"CPMINCORES", "CPMAXCORES"};
// The same five words parse_service_start_type can return. A word added there but not here would
// be saved by the tweak and then refused on rollback.
constexpr std::array<std::string_view, 5> kStartTypes = {"auto", "demand", "boot", "system", "disabled"};

std::string registry_place(RegistryHive hive, const std::string& path, const std::string& name) {
    return std::string(hive == RegistryHive::CurrentUser ? "CurrentUser" : "LocalMachine") + "\\" + path + "\\" + name;
}

// Judges an entry without changing anything: nullopt lets it go on to Replay, a text says why it
// may not.
struct Refusal {
    std::optional<std::string> operator()(const RegistryDword& e) const {
        if (is_known_dword(e)) return std::nullopt;
        return "Refused RegistryDword " + registry_place(e.hive, e.path, e.name) +
               ": not a value the optimizer changes";
    }
    std::optional<std::string> operator()(const RegistryString& e) const {
        if (is_known_string(e)) return std::nullopt;
        return "Refused RegistryString " + registry_place(e.hive, e.path, e.name) +
               ": not a value the optimizer changes";
    }
    std::optional<std::string> operator()(const PowerScheme& e) const {
        // A scheme that could not be read was saved without a GUID. It passes here, and Replay
        // then does nothing for it.
        if (!e.guid || is_guid(*e.guid)) return std::nullopt;
        return "Refused PowerScheme " + *e.guid + ": not a scheme GUID";
    }
    std::optional<std::string> operator()(const PowerAcValue& e) const {
        // Core parking settings are percentages.
        if (e.subgroup == "SUB_PROCESSOR" && is_one_of(e.setting, kParkingSettings) && (!e.value || *e.value <= 100))
            return std::nullopt;
        return "Refused PowerAcValue " + e.subgroup + " " + e.setting + ": not a setting the optimizer changes";
    }
    std::optional<std::string> operator()(const Service& e) const {
        // Unlike registry names, the service name must match in letter case too;
        // disable_superfetch saves it in exactly this spelling.
        if (e.name == "SysMain" && (!e.start_type || is_one_of(*e.start_type, kStartTypes))) return std::nullopt;
        return "Refused Service " + e.name + ": not a service state the optimizer changes";
    }
    std::optional<std::string> operator()(const Note&) const { return std::nullopt; }
};

// The failure text of a powercfg run: the start error, or what it wrote to standard error.
std::optional<std::string> powercfg_failure(const ToolRun& run) {
    if (!run.started) return run.start_error;
    // A failed run that wrote nothing still counts as a failure, because the optional then holds
    // an empty text rather than nullopt.
    if (!run.succeeded) return run.err;
    return std::nullopt;
}

struct Replay {
    std::optional<std::string> operator()(const RegistryDword& e) const { return restore_registry_value(e); }
    std::optional<std::string> operator()(const RegistryString& e) const { return restore_registry_value(e); }
    std::optional<std::string> operator()(const PowerScheme& e) const {
        if (!e.guid) return std::nullopt;
        return powercfg_failure(run_tool({"powercfg", "/setactive", *e.guid}));
    }
    std::optional<std::string> operator()(const PowerAcValue& e) const {
        if (!e.value) return std::nullopt;
        // SCHEME_CURRENT means the scheme active at the moment of the call, not one recorded in
        // the entry.
        const ToolRun set = run_tool(
            {"powercfg", "-setacvalueindex", "SCHEME_CURRENT", e.subgroup, e.setting, std::to_string(*e.value)});
        if (auto failure = powercfg_failure(set)) return failure;
        // A changed index takes effect when its scheme is activated, so the current scheme is
        // activated once more. The result is not checked; the value itself is already stored.
        run_tool({"powercfg", "-setactive", "SCHEME_CURRENT"});
        return std::nullopt;
    }
    std::optional<std::string> operator()(const Service& e) const {
        // Best effort: a service entry always counts as restored.
        if (e.start_type) run_tool({"sc", "config", e.name, "start=", *e.start_type});
        // Comes after the start type is put back, since Windows will not start a service that is
        // still disabled.
        run_tool({"sc", e.was_running ? "start" : "stop", e.name});
        return std::nullopt;
    }
    std::optional<std::string> operator()(const Note&) const { return std::nullopt; }
};

// The failure's text, or nullopt when the entry was replayed.
std::optional<std::string> replay_entry(const OptimizerBackupEntry& entry) {
    // Judged entry by entry: a refused one runs nothing, while its neighbours in the same file are
    // still replayed.
    if (auto refusal = std::visit(Refusal{}, entry)) return refusal;
    return std::visit(Replay{}, entry);
}

}  // namespace

std::optional<OptimizerBackupSummary> last_optimizer_backup() {
    const std::vector<ListedBackup> listed = list_optimizer_backups();
    if (listed.empty()) return std::nullopt;
    // Relies on the listing putting the newest file first, as the restore below does too.
    const ListedBackup& newest = listed.front();
    return OptimizerBackupSummary{text::to_utf8_lossy(newest.filename), text::to_utf8_lossy(newest.path),
                                  newest.backup.label, newest.backup.created_at_unix};
}

TweakResult restore_last_optimizer_backup() {
    // One rollback at a time, in every copy of the program: two would replay the same file.
    const std::optional<platform::FolderTurn> turn = take_rollback_turn();
    // Listed only once the turn is taken, so a file that another rollback has just finished with
    // and removed is not picked up again. The references below point into this vector, which must
    // outlive them.
    const std::vector<ListedBackup> listed = list_optimizer_backups();
    if (listed.empty()) return {kRollbackName, false, "No optimizer backup found"};
    const ListedBackup& newest = listed.front();
    const std::string& label = newest.backup.label;

    std::vector<std::string> failures;
    // Later steps are undone before earlier ones, and a failure does not stop the loop. A file
    // from disable_cpu_parking holds the scheme, CPMINCORES, CPMAXCORES; it is replayed as
    // CPMAXCORES, CPMINCORES, then the scheme.
    for (auto it = newest.backup.entries.rbegin(); it != newest.backup.entries.rend(); ++it)
        if (auto failure = replay_entry(*it)) failures.push_back(std::move(*failure));
    if (failures.empty()) {
        // A file left in place would be replayed again by the next rollback.
        try {
            remove_optimizer_backup(newest.filename);
        } catch (const CommandError& e) {
            // The settings are already back at this point, so the message says that before it
            // reports the failed deletion.
            throw CommandError("Restored previous state for " + label +
                               ", but the rollback file could not be removed: " + e.what());
        }
        return {kRollbackName, true, "Restored previous state for " + label};
    }
    std::string joined;
    for (std::size_t i = 0; i < failures.size(); ++i) joined += (i ? "; " : "") + failures[i];
    // The file is kept, so replaying it later repeats the entries that succeeded this time as
    // well.
    return {kRollbackName, false, "Rollback partially failed for " + label + ": " + joined};
}

}  // namespace vh::optimizer
