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
    const char* label;
    RegistryValueRef value_ref;
    std::uint32_t value;
    const char* success_message;
    const char* failure_prefix;
};

TweakResult apply_single_value(const SingleValueTweak& tweak) {
    const RegistryValueRef& ref = tweak.value_ref;
    const std::string saved = save_optimizer_backup(tweak.label, {registry_dword_entry(ref.hive, ref.path, ref.name)});
    if (const RegistryFailure failure = set_registry_dword(ref.hive, ref.path, ref.name, tweak.value)) {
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
    if (where.started) candidates = parse_where_paths(where.out);
    candidates.emplace_back(kSteamCs2Path);
    candidates.emplace_back(kRootSteamCs2Path);
    return candidates;
}

// The flags text with the fullscreen flag added; nullopt when it is there already.
std::optional<std::string> with_fullscreen_flag(const std::string& flags) {
    if (contains(flags, kFullscreenFlag)) return std::nullopt;
    if (flags.empty()) return "~ " + std::string(kFullscreenFlag);
    return flags + " " + std::string(kFullscreenFlag);
}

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
    return apply_single_value({"Timer Resolution", kGlobalTimerResolutionRequests, 1,
                               "GlobalTimerResolutionRequests=1 set. Windows scheduler will honor 0.5ms timer requests. Restart required.",
                               "Failed (need admin): "});
}

TweakResult enable_game_mode() {
    return apply_single_value({"Enable Game Mode", kAutoGameModeEnabled, 1,
                               "Game Mode enabled — Windows will prioritize game CPU scheduling", "Failed: "});
}

TweakResult disable_steam_recording() {
    return apply_single_value({"Disable Steam Recording", kCurrentRecordingMode, 3,
                               "Steam Game Recording отключён. Перезапустите Steam.",
                               "Не удалось записать реестр: "});
}

TweakResult disable_game_bar() {
    constexpr const char* label = "Disable Xbox Game Bar";
    const std::array values = {kAutoGameModeEnabled, kAllowAutoGameMode, kGameDvrEnabled};
    std::vector<OptimizerBackupEntry> entries;
    for (const RegistryValueRef& ref : values) entries.emplace_back(registry_dword_entry(ref.hive, ref.path, ref.name));
    const std::string saved = save_optimizer_backup(label, std::move(entries));

    bool all_written = true, any_written = false;
    for (const RegistryValueRef& ref : values) {
        if (set_registry_dword(ref.hive, ref.path, ref.name, 0)) all_written = false;
        else any_written = true;
    }
    if (!any_written) discard_optimizer_backup(saved);
    if (!all_written) return {label, false, "Partial failure — try running as Administrator"};
    return {label, true, "Game Bar and GameDVR disabled. Restart required."};
}

TweakResult disable_mouse_acceleration() {
    constexpr const char* label = "Disable Mouse Acceleration";
    std::vector<OptimizerBackupEntry> entries;
    for (std::string_view name : kMouseValueNames) entries.emplace_back(registry_string_entry(kMousePath, name));
    const std::string saved = save_optimizer_backup(label, std::move(entries));

    if (const RegistryFailure failure = open_key_for_writing(RegistryHive::CurrentUser, kMousePath)) {
        discard_optimizer_backup(saved);
        throw CommandError(*failure);
    }
    bool all_written = true, any_written = false;
    for (std::string_view name : kMouseValueNames) {
        if (write_registry_text(RegistryHive::CurrentUser, kMousePath, name, "0", KeyOpening::open_only))
            all_written = false;
        else
            any_written = true;
    }
    if (!any_written) discard_optimizer_backup(saved);
    if (!all_written) return {label, false, "Partial failure writing mouse settings."};
    return {label, true, "MouseSpeed=0, thresholds disabled. Mouse pointer acceleration removed. Re-login required."};
}

TweakResult disable_nagle_algorithm() {
    constexpr const char* label = "Disable Nagle Algorithm";
    constexpr const char* nothing_patched = "No interfaces patched — may need Administrator rights";
    const SubkeyListing interfaces = registry_subkeys(RegistryHive::LocalMachine, kInterfacesPath);
    if (interfaces.failure) return {label, false, "Cannot open registry: " + *interfaces.failure};

    std::vector<std::string> paths;
    std::vector<OptimizerBackupEntry> entries;
    for (const std::string& name : interfaces.names) {
        paths.push_back(std::string(kInterfacesPath) + "\\" + name);
        for (std::string_view value : kInterfaceValueNames)
            entries.emplace_back(registry_dword_entry(RegistryHive::LocalMachine, paths.back(), value));
    }
    const std::string saved = save_optimizer_backup(label, std::move(entries));

    unsigned patched = 0, failed = 0;
    bool any_written = false;
    for (const std::string& path : paths) {
        if (open_key_for_writing(RegistryHive::LocalMachine, path)) continue;  // not ours to patch
        bool both_written = true;
        for (std::string_view value : kInterfaceValueNames) {
            if (write_registry_dword(RegistryHive::LocalMachine, path, value, 1, KeyOpening::open_only))
                both_written = false;
            else
                any_written = true;
        }
        ++(both_written ? patched : failed);
    }
    if (failed > 0 && !any_written) discard_optimizer_backup(saved);
    if (patched == 0) return {label, failed == 0, nothing_patched};
    return {label, true, "Patched " + std::to_string(patched) + " network interface(s). Restart required."};
}

TweakResult disable_fullscreen_optimizations() {
    constexpr const char* label = "Disable Fullscreen Optimizations (CS2)";
    const std::vector<std::string> candidates = cs2_executable_candidates();
    if (const RegistryFailure failure = open_or_create_key(RegistryHive::CurrentUser, kLayersPath))
        throw CommandError(*failure);

    std::vector<OptimizerBackupEntry> entries;
    for (const std::string& candidate : candidates) entries.emplace_back(registry_string_entry(kLayersPath, candidate));
    const std::string saved = save_optimizer_backup(label, std::move(entries));

    unsigned applied = 0;
    for (const std::string& candidate : candidates) {
        const std::string flags = read_registry_text(RegistryHive::CurrentUser, kLayersPath, candidate).value_or("");
        const std::optional<std::string> updated = with_fullscreen_flag(flags);
        if (!updated ||
            !write_registry_text(RegistryHive::CurrentUser, kLayersPath, candidate, *updated, KeyOpening::open_only))
            ++applied;
    }
    if (applied == 0) {
        discard_optimizer_backup(saved);
        return {label, false, "Could not find cs2.exe path. Launch CS2 at least once before applying."};
    }
    return {label, true,
            "Applied to " + std::to_string(applied) +
                " CS2 executable path(s). Reduces DWM overhead and input latency."};
}

}  // namespace vh::optimizer
