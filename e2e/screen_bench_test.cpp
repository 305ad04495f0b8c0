// The window benchmarks' watchers on the floor window: they still start a program, send it a
// click and a key and read their effect off the screen. The figures themselves are not checked:
// they depend on the machine's load.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "support/temp_dir.hpp"
#include "window_run.hpp"

namespace {

using vh::test::TempDir;

std::string in_x_server(const TempDir& home, const std::vector<std::string>& command) {
    std::vector<std::string> argv = {"env"};
    for (const auto& v : vh::e2e::home_env(home)) argv.push_back(v);
    argv.insert(argv.end(), {VARNHOLT_IN_X_SERVER, "1408x908x24"});
    argv.insert(argv.end(), command.begin(), command.end());
    const auto run = vh::platform::run_process(argv, std::chrono::seconds(120));
    return run.out + (run.succeeded() ? "" : "; failed: " + run.err);
}

TEST(ScreenBench, TheStartWatcherSeesTheFloorAnswerAClick) {
    TempDir home;
    const std::string out =
        in_x_server(home, {VARNHOLT_SCREEN_WATCH, "--limit", "90000", "--click", "148,68", "--effect",
                           "48,48,200,40,ff9100", "--", VARNHOLT_FLOOR_WINDOW, "--hold"});
    EXPECT_TRUE(std::regex_search(out, std::regex(R"(^shown \d+ first \d+ interactive \d+ grabs \d+)"))) << out;
}

TEST(ScreenBench, TheInputWatcherTimesAClickAndAKeyOnTheFloor) {
    TempDir home;
    const auto steps = home.write("floor.steps",
                                  "repaint click 148,68 24,24,1360,860\n"
                                  "- click 108,126 48,112,120,28\n"
                                  "box key 4 48,112,120,28\n");
    const std::string out =
        in_x_server(home, {VARNHOLT_SCREEN_INPUT, "--steps", steps.string(), "--", VARNHOLT_FLOOR_WINDOW, "--hold"});
    EXPECT_TRUE(std::regex_search(out, std::regex(R"(^repaint drawn \d+ complete \d+\nbox drawn \d+ complete \d+\n$)")))
        << out;
}

}  // namespace
