/*
 * Applies the tweaks that need powercfg, sc, nvidia-smi or PowerShell. Those that save a rollback
 * file first read the present state with the same tools, then save it, and only then change
 * anything, so a save that throws leaves the machine untouched. State that could not be read is
 * saved as an empty optional, which the rollback leaves alone. Failed tools are reported in the
 * returned TweakResult, not thrown.
 */
#include "commands/optimizer/tool_tweaks.hpp"

#include <chrono>
#include <vector>

#include "commands/optimizer/backup_store.hpp"
#include "commands/optimizer/registry_ops.hpp"
#include "commands/optimizer/tool_output.hpp"
#include "commands/optimizer/tool_run.hpp"
#include "commands/optimizer/tweak_keys.hpp"

namespace vh::optimizer {
namespace {

// The status check looks for the first eight digits of this GUID and the next, so they have to be
// changed together.
constexpr const char* kHighPerformanceGuid = "8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c";
constexpr const char* kUltimatePerformanceGuid = "e9a42b02-d5df-448d-aa00-03f14749eb61";
constexpr auto kNvidiaSmiLimit = std::chrono::seconds(5);

// Sets the priority of a running cs2 process to High and says whether it found one.
constexpr const char* kRaisePriorityScript =
    "\n"
    "                $proc = Get-Process -Name \"cs2\" -ErrorAction SilentlyContinue\n"
    "                if ($proc) {\n"
    "                    $proc.PriorityClass = \"High\"\n"
    "                    Write-Output \"OK\"\n"
    "                } else {\n"
    "                    Write-Output \"CS2_NOT_RUNNING\"\n"
    "                }\n"
    "                ";

}  // namespace

std::optional<std::string> active_power_scheme_guid() {
    const ToolRun run = run_tool({"powercfg", "/getactivescheme"});
    // Without a start there is no output to parse. The nullopt is saved as a scheme without a
    // GUID, and the rollback then switches nothing.
    if (!run.started) return std::nullopt;
    return parse_active_scheme_guid(run.out);
}

std::optional<std::uint32_t> processor_ac_value_index(std::string_view setting) {
    const ToolRun run = run_tool({"powercfg", "-query", "SCHEME_CURRENT", "SUB_PROCESSOR", std::string(setting)});
    if (!run.started) return std::nullopt;
    return parse_ac_value_index(run.out);
}

TweakResult set_high_performance_power_plan() {
    constexpr const char* label = "High Performance Power Plan";
    // Has to come before the first /setactive, or the file would record the new scheme as the old
    // one.
    save_optimizer_backup(label, {PowerScheme{active_power_scheme_guid()}});

    const ToolRun high = run_tool({"powercfg", "/setactive", kHighPerformanceGuid});
    // The second plan is not tried here, since it needs the same program that has just failed to
    // start.
    if (!high.started) return {label, false, "Failed to run powercfg: " + high.start_error};
    if (high.succeeded) return {label, true, "Power plan set to High Performance"};
    // Tried when the first plan was refused, for instance because the machine lacks it. The result
    // then carries another name, while the rollback file keeps the first label. If this fails too,
    // the error shown is that of the first attempt.
    if (run_tool({"powercfg", "/setactive", kUltimatePerformanceGuid}).succeeded)
        return {"Ultimate Performance Power Plan", true, "Power plan set to Ultimate Performance"};
    return {label, false, "Failed: " + high.err};
}

TweakResult disable_cpu_parking() {
    constexpr const char* label = "Disable CPU Core Parking";
    std::vector<OptimizerBackupEntry> entries;
    // Saved first so that the rollback, which runs backwards, activates the scheme last, after
    // both settings are written.
    entries.emplace_back(PowerScheme{active_power_scheme_guid()});
    for (const char* setting : {"CPMINCORES", "CPMAXCORES"})
        entries.emplace_back(PowerAcValue{"SUB_PROCESSOR", setting, processor_ac_value_index(setting)});
    save_optimizer_backup(label, std::move(entries));

    bool ok = true;
    // A failure on the first setting does not skip the second; either one makes the result a
    // partial failure.
    for (const char* setting : {"CPMINCORES", "CPMAXCORES"})
        if (!run_tool({"powercfg", "-setacvalueindex", "SCHEME_CURRENT", "SUB_PROCESSOR", setting, "100"}).succeeded)
            ok = false;
    // Activating the current scheme again makes the new values take effect. It runs even after a
    // failure, so a setting that was written still applies.
    run_tool({"powercfg", "-setactive", "SCHEME_CURRENT"});
    if (!ok) return {label, false, "Partial failure — try running as Administrator"};
    return {label, true, "All CPU cores kept active. Eliminates core wake-up latency spikes."};
}

TweakResult disable_superfetch() {
    constexpr const char* label = "Disable SysMain (Superfetch)";
    // Both queries must run before the stop and config below, which change the very state they
    // record. The start type comes from one and the running state from the other.
    const ToolRun config = run_tool({"sc", "qc", "SysMain"});
    const ToolRun query = run_tool({"sc", "query", "SysMain"});
    Service service{"SysMain", config.started ? parse_service_start_type(config.out) : std::nullopt,
                    query.started && contains(ascii_lower(query.out), "running")};
    save_optimizer_backup(label, {std::move(service)});

    // sc also reports failure when the service is not running, so a failed stop alone does not
    // fail the tweak; the start type decides.
    const bool stopped = run_tool({"sc", "stop", "SysMain"}).succeeded;
    // "start=" and its value are separate arguments, the form sc expects.
    const bool configured = run_tool({"sc", "config", "SysMain", "start=", "disabled"}).succeeded;
    if (!configured) return {label, false, "Failed — run as Administrator"};
    if (!stopped)
        return {label, true, "SysMain disabled (will not start on next boot). Run as Admin to stop immediately."};
    return {label, true, "SysMain stopped and disabled. No more background prefetching disk I/O."};
}

TweakResult set_nvidia_performance_mode() {
    constexpr const char* label = "NVIDIA Maximum Performance Mode";
    const RegistryValueRef& ref = kPowerMizerEnable;
    // Only the registry value can be put back. The note is kept for the reader and does nothing
    // when replayed.
    save_optimizer_backup(
        label,
        {registry_dword_entry(ref.hive, ref.path, ref.name),
         Note{
             "nvidia-smi runtime changes are not fully reversible from this backup; registry PowerMizerEnable is restored."}});

    const bool auto_boost_off = run_tool({"nvidia-smi", "--auto-boost-default=0"}, kNvidiaSmiLimit).succeeded;
    const bool persistence_on = run_tool({"nvidia-smi", "-pm", "1"}, kNvidiaSmiLimit).succeeded;
    // set_registry_dword returns something only on failure, hence the negation.
    const bool registry_written = !set_registry_dword(ref.hive, ref.path, ref.name, 0);
    // One success out of three is enough, so a machine without nvidia-smi still succeeds when the
    // registry value is written.
    if (!auto_boost_off && !persistence_on && !registry_written)
        return {label, false, "nvidia-smi not found or failed. Install NVIDIA drivers properly."};
    return {label, true, "GPU clocks will not throttle between frames. Eliminates GPU clock ramp-up stutters."};
}

// Saves no rollback file: the priority belongs to the running process and is gone once it exits.
TweakResult set_cs2_high_priority() {
    constexpr const char* label = "CS2 High Priority";
    const ToolRun run = run_tool({"powershell", "-NoProfile", "-NonInteractive", "-Command", kRaisePriorityScript});
    if (!run.started) return {label, false, "Failed: " + run.start_error};
    // The script's other answer, "CS2_NOT_RUNNING", does not contain "OK", so a plain search tells
    // the two apart.
    if (contains(trim(run.out), "OK")) return {label, true, "CS2 process priority set to High"};
    return {label, false, "CS2 is not running. Launch CS2 first, then apply."};
}

}  // namespace vh::optimizer
