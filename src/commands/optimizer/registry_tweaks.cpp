/*
 * Applies the tweaks that consist of registry values alone. Each one reads the present values into
 * entries, saves them as a rollback file and only then writes, so a save that throws leaves the
 * values untouched. Tweaks of one value go through apply_single_value; those of several collect
 * their writes in ChangedValues, which can put them back when the tweak answers failure. The
 * fullscreen tweak counts the paths it reached instead and drops its rollback file when there are
 * none.
 */
#include "commands/optimizer/registry_tweaks.hpp"

#include <array>
#include <string>
#include <vector>

#include "commands/optimizer/backup_store.hpp"
#include "commands/optimizer/registry_ops.hpp"
#include "commands/optimizer/tool_output.hpp"
#include "commands/optimizer/tool_run.hpp"
#include "commands/optimizer/tweak_keys.hpp"
#include "lib/command.hpp"

namespace vh::optimizer {
namespace {

struct SingleValueTweak {
    // Used twice: as the label stored in the rollback file, which also shapes its name, and as the
    // label of the answer.
    const char* label;
    RegistryValueRef value_ref;
    std::uint32_t value;
    const char* success_message;
    const char* failure_prefix;
};

TweakResult apply_single_value(const SingleValueTweak& tweak) {
    const RegistryValueRef& ref = tweak.value_ref;
    const SavedBackup saved = save_optimizer_backup(tweak.label, {registry_dword_entry(ref.hive, ref.path, ref.name)});
    if (const RegistryFailure failure = set_registry_dword(ref.hive, ref.path, ref.name, tweak.value)) {
        // The one write was refused, so there is nothing to roll back. Left in place, this file
        // would be the newest and hide the last real change from a rollback.
        discard_optimizer_backup(saved);
        return {tweak.label, false, tweak.failure_prefix + *failure};
    }
    return {tweak.label, true, tweak.success_message};
}

constexpr const char* kSteamCs2Path =
    "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Counter-Strike Global Offensive\\game\\bin\\win64\\cs2.exe";
constexpr const char* kRootSteamCs2Path =
    "C:\\Steam\\steamapps\\common\\Counter-Strike Global Offensive\\game\\bin\\win64\\cs2.exe";

// Where the game's executable may be: what `where` finds, then two usual places.
std::vector<std::string> cs2_executable_candidates() {
    std::vector<std::string> candidates;
    const ToolRun where = run_tool({"where", "cs2.exe"});
    // When `where` cannot be started, the list still holds the two fixed paths, so it is never
    // empty.
    if (where.started) candidates = parse_where_paths(where.out);
    candidates.emplace_back(kSteamCs2Path);
    candidates.emplace_back(kRootSteamCs2Path);
    return candidates;
}

// The flags text with the fullscreen flag added; nullopt when it is there already.
std::optional<std::string> with_fullscreen_flag(const std::string& flags) {
    if (contains(flags, kFullscreenFlag)) return std::nullopt;
    // A new entry starts with "~ " and then the flag, while existing flags keep their text and
    // order and get the flag after a space.
    if (flags.empty()) return "~ " + std::string(kFullscreenFlag);
    return flags + " " + std::string(kFullscreenFlag);
}

// Values a tweak has changed so far, each with what it held before. A tweak
// that answers failure puts them back, newest first, and then drops its
// rollback file: it has changed nothing. When something cannot be put back,
// the rollback file stays for the player's rollback.
template <class Entry>
class ChangedValues {
public:
    explicit ChangedValues(SavedBackup saved) : saved_(std::move(saved)) {}

    void add(const Entry& before) { changed_.push_back(before); }
    bool any() const { return !changed_.empty(); }

    void undo() {
        bool all_back = true;
        // Goes on after a failed restore, so one stubborn value does not keep the others from
        // being put back.
        for (auto it = changed_.rbegin(); it != changed_.rend(); ++it)
            if (restore_registry_value(*it)) all_back = false;
        changed_.clear();
        // With no change recorded the loop does not run and all_back stays true, so the file is
        // dropped at once.
        if (all_back) discard_optimizer_backup(saved_);
    }

private:
    SavedBackup saved_;
    std::vector<Entry> changed_;
};

}  // namespace

TweakResult disable_mpo() {
    return apply_single_value({"Disable MPO", kOverlayTestMode, 5,
                               "OverlayTestMode=5 установлен. Перезагрузите ПК для применения.",
                               "Ошибка (нужны права администратора): "});
}

TweakResult disable_hags() {
    return apply_single_value({"Disable HAGS", kHwSchMode, 1,
                               "Hardware Accelerated GPU Scheduling disabled. Restart required.",
                               "Failed (need admin): "});
}

TweakResult set_timer_resolution() {
    return apply_single_value(
        {"Timer Resolution", kGlobalTimerResolutionRequests, 1,
         "GlobalTimerResolutionRequests=1 set. Windows scheduler will honor 0.5ms timer requests. Restart required.",
         "Failed (need admin): "});
}

TweakResult enable_game_mode() {
    return apply_single_value({"Enable Game Mode", kAutoGameModeEnabled, 1,
                               "Game Mode enabled — Windows will prioritize game CPU scheduling", "Failed: "});
}

TweakResult disable_steam_recording() {
    return apply_single_value({"Disable Steam Recording", kCurrentRecordingMode, 3,
                               "Steam Game Recording отключён. Перезапустите Steam.", "Не удалось записать реестр: "});
}

TweakResult disable_game_bar() {
    constexpr const char* label = "Disable Xbox Game Bar";
    // kAutoGameModeEnabled is also the value enable_game_mode sets to 1, while this tweak sets it
    // to 0; of the two, the one applied last decides.
    const std::array values = {kAutoGameModeEnabled, kAllowAutoGameMode, kGameDvrEnabled};
    std::vector<RegistryDword> before;
    for (const RegistryValueRef& ref : values) before.push_back(registry_dword_entry(ref.hive, ref.path, ref.name));
    ChangedValues<RegistryDword> changed(save_optimizer_backup(label, {before.begin(), before.end()}));

    bool all_written = true;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // An engaged result means the write failed. Only values really written reach `changed`, so
        // undo leaves the refused ones alone; before[i] belongs to values[i] because both follow
        // the same order.
        if (set_registry_dword(values[i].hive, values[i].path, values[i].name, 0)) all_written = false;
        else changed.add(before[i]);
    }
    if (!all_written) {
        changed.undo();
        return {label, false, "Partial failure — try running as Administrator"};
    }
    return {label, true, "Game Bar and GameDVR disabled. Restart required."};
}

TweakResult disable_mouse_acceleration() {
    constexpr const char* label = "Disable Mouse Acceleration";
    std::vector<RegistryString> before;
    for (std::string_view name : kMouseValueNames) before.push_back(registry_string_entry(kMousePath, name));
    ChangedValues<RegistryString> changed(save_optimizer_backup(label, {before.begin(), before.end()}));

    // Tried once up front, so a key that cannot be opened is reported with the system's own text.
    // Nothing is written yet, and undo merely drops the rollback file before the throw.
    if (const RegistryFailure failure = open_key_for_writing(RegistryHive::CurrentUser, kMousePath)) {
        changed.undo();
        throw CommandError(*failure);
    }
    bool all_written = true;
    for (const RegistryString& value : before) {
        if (write_registry_text(RegistryHive::CurrentUser, kMousePath, value.name, "0", KeyOpening::open_only))
            all_written = false;
        else changed.add(value);
    }
    if (!all_written) {
        changed.undo();
        return {label, false, "Partial failure writing mouse settings."};
    }
    return {label, true, "MouseSpeed=0, thresholds disabled. Mouse pointer acceleration removed. Re-login required."};
}

TweakResult disable_nagle_algorithm() {
    constexpr const char* label = "Disable Nagle Algorithm";
    constexpr const char* nothing_patched = "No interfaces patched — may need Administrator rights";
    const SubkeyListing interfaces = registry_subkeys(RegistryHive::LocalMachine, kInterfacesPath);
    if (interfaces.failure) return {label, false, "Cannot open registry: " + *interfaces.failure};

    // Per interface, in order: TcpAckFrequency, then TCPNoDelay.
    std::vector<RegistryDword> before;
    // Each interface adds one entry per name in kInterfaceValueNames, and the loop further down
    // relies on that grouping. Three interfaces with two names give six entries, and `first` takes
    // 0, 2 and 4.
    for (const std::string& name : interfaces.names)
        for (std::string_view value : kInterfaceValueNames)
            before.push_back(
                registry_dword_entry(RegistryHive::LocalMachine, std::string(kInterfacesPath) + "\\" + name, value));
    ChangedValues<RegistryDword> changed(save_optimizer_backup(label, {before.begin(), before.end()}));

    unsigned patched = 0, failed = 0;
    for (std::size_t first = 0; first < before.size(); first += kInterfaceValueNames.size()) {
        const std::string& path = before[first].path;
        // Such an interface counts neither as patched nor as failed, so it cannot turn the answer
        // into a failure.
        if (open_key_for_writing(RegistryHive::LocalMachine, path)) continue;  // not ours to patch
        bool both_written = true;
        for (std::size_t i = first; i < first + kInterfaceValueNames.size(); ++i) {
            if (write_registry_dword(RegistryHive::LocalMachine, path, before[i].name, 1, KeyOpening::open_only))
                both_written = false;
            else changed.add(before[i]);
        }
        ++(both_written ? patched : failed);
    }
    // One fully patched interface is enough for success. With patched 2 and failed 1 everything
    // written stays, including a lone value on the failed interface, and the rollback file covers
    // it. With patched 0 and failed 1 that lone value is put back.
    if (patched == 0 && failed > 0) {
        changed.undo();
        return {label, false, nothing_patched};
    }
    if (patched == 0) return {label, true, nothing_patched};
    return {label, true, "Patched " + std::to_string(patched) + " network interface(s). Restart required."};
}

TweakResult disable_fullscreen_optimizations() {
    constexpr const char* label = "Disable Fullscreen Optimizations (CS2)";
    const std::vector<std::string> candidates = cs2_executable_candidates();
    // Must come before the writes, which use open_only and would fail on a missing key. No
    // rollback file exists yet, so the throw has none to discard.
    if (const RegistryFailure failure = open_or_create_key(RegistryHive::CurrentUser, kLayersPath))
        throw CommandError(*failure);

    std::vector<OptimizerBackupEntry> entries;
    // Recorded for every candidate, even one without an entry so far; its null value makes a
    // rollback delete what the loop below adds.
    for (const std::string& candidate : candidates) entries.emplace_back(registry_string_entry(kLayersPath, candidate));
    const SavedBackup saved = save_optimizer_backup(label, std::move(entries));

    unsigned applied = 0;
    for (const std::string& candidate : candidates) {
        const std::string flags = read_registry_text(RegistryHive::CurrentUser, kLayersPath, candidate).value_or("");
        const std::optional<std::string> updated = with_fullscreen_flag(flags);
        // A path counts as applied when the flag was there already, in which case nothing is
        // written, or when the write returns no failure.
        if (!updated ||
            !write_registry_text(RegistryHive::CurrentUser, kLayersPath, candidate, *updated, KeyOpening::open_only))
            ++applied;
    }
    // Reached only when every write was refused, so no value differs from the recorded ones and
    // the file can go.
    if (applied == 0) {
        discard_optimizer_backup(saved);
        return {label, false, "Could not find cs2.exe path. Launch CS2 at least once before applying."};
    }
    return {
        label, true,
        "Applied to " + std::to_string(applied) + " CS2 executable path(s). Reduces DWM overhead and input latency."};
}

}  // namespace vh::optimizer
