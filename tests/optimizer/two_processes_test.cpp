// Two copies of the program changing one home at the same moment: every
// change each of them answers as made is in the store afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/linux/registry_store.hpp"
#include "sandbox.hpp"
#include "support/session_process.hpp"

namespace vh::test {
namespace {

namespace reg = platform::registry;

// Without the store's lock across processes about one round in ten loses a
// change. The home lies in memory where there is a memory file system: what
// is tried is the lock, not the disk's flushes.
TEST(TwoProcesses, TweaksAtOnceLoseNoChange) {
    const Sandbox box(true);
    // The store in the data folder, as a player's copies share it.
    std::map<std::string, std::string> env = box.env;
    env["VARNHOLT_REGISTRY"] = "";
    const std::string appdata = env.at("APPDATA");
    const auto registry = reg::make_emulated_registry(
        [&] {
            return reg::StoreLocation{appdata, "emulated-registry.json"};
        },
        {});
    constexpr auto HKCU = reg::Hive::current_user;
    constexpr auto HKLM = reg::Hive::local_machine;
    constexpr const char* game_bar_key = "Software\\Microsoft\\GameBar";
    constexpr const char* drivers_key = "SYSTEM\\CurrentControlSet\\Control\\GraphicsDrivers";
    const auto dword = [&](reg::Hive hive, const char* path, const char* name) {
        const reg::Opened key = registry->open(hive, path, reg::Access::read);
        return key.key ? key.key->read_dword(name) : std::nullopt;
    };
    const auto set = [&](reg::Hive hive, const char* path, const char* name, std::uint32_t value) {
        ASSERT_TRUE(registry->create_and_write(hive, path, name, reg::Value::dword(value)).ok());
    };

    SessionProcess game_bar(env), hags(env);
    int lost = 0;
    for (int round = 0; round < 100; ++round) {
        // Both values as the tweaks do not leave them, so each round shows
        // whether both changes arrived.
        set(HKCU, game_bar_key, "AllowAutoGameMode", 1);
        set(HKLM, drivers_key, "HwSchMode", 2);
        // Both processes wait on their input, so the two commands start together.
        game_bar.send("disable_game_bar {}");
        hags.send("disable_hags {}");
        const std::optional<std::string> bar_answer = game_bar.next_line();
        const std::optional<std::string> hags_answer = hags.next_line();
        ASSERT_TRUE(bar_answer && bar_answer->find("\"success\":true") != std::string::npos) << bar_answer.value_or("");
        ASSERT_TRUE(hags_answer && hags_answer->find("\"success\":true") != std::string::npos)
            << hags_answer.value_or("");
        if (dword(HKCU, game_bar_key, "AllowAutoGameMode") != 0u || dword(HKLM, drivers_key, "HwSchMode") != 1u) ++lost;
        // One rollback file each, in seconds of their own.
        ASSERT_EQ(box.backup_files().size(), std::size_t(2 * (round + 1))) << "round " << round;
    }
    EXPECT_EQ(lost, 0) << "rounds that lost a change, of 100";
}

}  // namespace
}  // namespace vh::test
