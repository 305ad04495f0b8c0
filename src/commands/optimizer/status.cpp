/*
 * Fills an OptimizationStatus by asking the registry and four outside tool runs, one after
 * another. Registry flags compare a single value with the number that stands for the state, and
 * tool flags search the printed text. Nothing is cached or shared between the checks, so each call
 * reads the machine afresh. With run_tool's default limit of ten seconds per run, four stalled
 * tools can hold the caller for about forty seconds.
 */
#include "commands/optimizer/status.hpp"

#include "commands/optimizer/registry_ops.hpp"
#include "commands/optimizer/tool_output.hpp"
#include "commands/optimizer/tool_run.hpp"
#include "commands/optimizer/tweak_keys.hpp"

namespace vh::optimizer {
namespace {

// Prints True or False for a running cs2 (is its priority High?), false when none runs.
constexpr const char* kPriorityQueryScript =
    "$p=Get-Process -Name \"cs2\" -EA SilentlyContinue; if($p){$p.PriorityClass -eq \"High\"}else{\"false\"}";

bool dword_is(const RegistryValueRef& ref, std::uint32_t expected) {
    return read_registry_dword(ref.hive, ref.path, ref.name) == expected;
}

// Standard output alone decides; a program that cannot start gives the empty text.
std::string tool_output(const std::vector<std::string>& argv) {
    ToolRun run = run_tool(argv);
    // The exit status is ignored on purpose: a tool that fails after printing is still judged by
    // what it printed.
    return run.started ? std::move(run.out) : std::string();
}

bool power_plan_is_high_performance() {
    const std::string out = ascii_lower(tool_output({"powercfg", "/getactivescheme"}));
    // The first two texts are the opening digits of the GUIDs that set_high_performance_power_plan
    // activates, so a change to one needs the other. All three must be lower case because the
    // output has been lowered.
    return contains(out, "8c5e7fda") || contains(out, "e9a42b02") || contains(out, "high performance");
}

bool cs2_priority_is_high() {
    const std::string out =
        tool_output({"powershell", "-NoProfile", "-NonInteractive", "-Command", kPriorityQueryScript});
    // PowerShell prints "True" and a line ending; trimming and lowering turn that into "true".
    // Empty output from a failed start compares unequal.
    return ascii_lower(trim(out)) == "true";
}

// One interface with the first of kInterfaceValueNames set to 1 is enough; the search stops there
// and does not look at the others.
bool some_interface_acks_every_packet() {
    const SubkeyListing interfaces = registry_subkeys(RegistryHive::LocalMachine, kInterfacesPath);
    for (const std::string& name : interfaces.names)
        if (read_registry_dword(RegistryHive::LocalMachine, std::string(kInterfacesPath) + "\\" + name,
                                kInterfaceValueNames[0]) == 1u)
            return true;
    return false;
}

bool cs2_has_fullscreen_flag() {
    const auto values = registry_text_values(RegistryHive::CurrentUser, kLayersPath);
    if (!values) return false;
    // The value's name is lowered before the search, so "CS2.exe" is found too, while the flag in
    // its text must match in letter case. A value that holds no text is skipped.
    for (const TextValue& value : *values)
        if (value.text && contains(ascii_lower(value.name), "cs2") && contains(*value.text, kFullscreenFlag))
            return true;
    return false;
}

}  // namespace

OptimizationStatus optimization_status() {
    OptimizationStatus status;
    status.high_performance_power_plan = power_plan_is_high_performance();
    status.game_bar_disabled = dword_is(kAutoGameModeEnabled, 0);
    status.game_mode_enabled = dword_is(kAutoGameModeEnabled, 1);
    // Only a stored 1 reads as switched off. A missing value therefore gives true, the reverse of
    // the other registry flags.
    status.hardware_accelerated_gpu_scheduling = !dword_is(kHwSchMode, 1);
    status.cs2_high_priority = cs2_priority_is_high();
    status.nagle_algorithm_disabled = some_interface_acks_every_packet();
    const std::string service = ascii_lower(tool_output({"sc", "query", "SysMain"}));
    // sc query reports the running state, so a stopped service counts here even when its start
    // type has not been changed.
    status.superfetch_disabled = contains(service, "stopped") || contains(service, "disabled");
    const std::string parking = tool_output({"powercfg", "-query", "SCHEME_CURRENT", "SUB_PROCESSOR", "CPMINCORES"});
    status.cpu_parking_disabled = contains(parking, "0x00000064") || contains(parking, "100");
    status.nvidia_performance_mode = dword_is(kPowerMizerEnable, 0);
    status.fullscreen_optimizations_disabled = cs2_has_fullscreen_flag();
    status.timer_resolution_optimized = dword_is(kGlobalTimerResolutionRequests, 1);
    status.mouse_acceleration_disabled = read_registry_text(RegistryHive::CurrentUser, kMousePath, "MouseSpeed") == "0";
    status.mpo_disabled = dword_is(kOverlayTestMode, 5);
    status.steam_recording_disabled = dword_is(kCurrentRecordingMode, 3);
    return status;
}

}  // namespace vh::optimizer
