/*
 * Starts the test program in its own X server with a temporary home and turns what it prints into
 * a value that tests compare. The script travels as a file named in the environment, and the last
 * line of output is parsed as its result.
 */
#include "window_run.hpp"

#include <exception>

#include "json/parse.hpp"
#include "json/writer.hpp"

namespace vh::e2e {

std::vector<std::string> home_env(const test::TempDir& home) {
    return {"HOME=" + home.str(),
            "XDG_DATA_HOME=" + home.str() + "/data",
            "XDG_CACHE_HOME=" + home.str() + "/cache",
            "XDG_CONFIG_HOME=" + home.str() + "/config",
            "NO_AT_BRIDGE=1",
            "FONTCONFIG_FILE=" VARNHOLT_E2E_FONTS};
}

WindowRun run_window(const test::TempDir& home, const std::string& script, const std::string& screen,
                     std::chrono::seconds limit, const std::vector<std::string>& env) {
    const auto script_file = home.write("page-script.js", script);
    std::vector<std::string> argv = {"env"};
    for (auto& v : home_env(home)) argv.push_back(v);
    // The caller's entries come after the home's own, and env lets a later assignment of the same
    // name win.
    argv.insert(argv.end(), env.begin(), env.end());
    argv.push_back("VARNHOLT_E2E_SCRIPT=" + script_file.string());
    argv.insert(argv.end(), {VARNHOLT_IN_X_SERVER, screen, VARNHOLT_E2E_PROGRAM});
    const auto start = std::chrono::steady_clock::now();
    WindowRun run;
    run.process = platform::run_process(argv, limit);
    run.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::string out = run.process.out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    // With trailing line breaks gone, "log\n[]" gives "[]"; with no break left, the whole output
    // is taken.
    const std::string last = out.substr(out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1);
    try {
        // Empty or broken output throws here and becomes a string carrying both streams.
        run.result = json::parse(last);
    } catch (const std::exception&) {
        // Shows up in the failing comparison.
        run.result = json::Value("no result; out: " + run.process.out + "; err: " + run.process.err);
    }
    return run;
}

std::string text(const json::Value& v) {
    json::Writer w;
    w.value(v);
    return w.take();
}

}  // namespace vh::e2e
