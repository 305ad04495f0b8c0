// Steam's key-value files: localconfig.vdf's launch options, libraryfolders.vdf
// and registry.vdf. Saving launch options twice gives the file of one save:
// the line a save wrote is the one the next save finds and replaces.
#include "commands/cs2/launch_options.hpp"
#include "commands/cs2/library_folders.hpp"
#include "fuzz_check.hpp"
#include "platform/registry_fallback.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = vh::fuzz::as_text(data, size);
    (void)vh::cs2::read_library_folders(text);
    (void)vh::platform::registry::steam_registry_key(text, "Software\\Valve\\Steam");
    (void)vh::platform::registry::steam_registry_key(text, "Software\\Valve\\Steam\\Apps\\730");

    (void)vh::cs2::find_launch_options(text);
    const std::optional<std::string> saved = vh::cs2::with_launch_options(text, "-novid +fps_max 0");
    if (!saved) return 0;
    const std::optional<std::string> again = vh::cs2::with_launch_options(*saved, "-novid +fps_max 0");
    // A save drops one CR before each LF and the line end after the last line,
    // so runs of CRs and blank lines at the end shrink by one a save; nothing
    // else may change.
    auto body = [](std::string text) {
        std::erase(text, '\r');
        while (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    };
    vh::fuzz::require_same(body(*saved), body(again.value_or("(no game block)")), "localconfig.vdf");
    return 0;
}
