// The interferer table and the top-process ranking.
#include <gtest/gtest.h>

#include "commands/monitor/interferers.hpp"
#include "commands/monitor/keyword_match.hpp"
#include "commands/monitor/whole_number.hpp"

namespace vh::monitor {
namespace {

// Checks how process names map to interferer reasons, how sampled processes become a ranked list,
// and how a float is printed as a whole number. The helper here builds sampler rows, taking memory
// in mebibytes and storing bytes, and rank_top_processes turns such rows into ProcessInfo entries.
// That ranking divides the load by the processor count passed with the rows, so the two figures in
// a test must be chosen together. The tests share no state.
platform::ProcessUsage usage(std::uint32_t pid, std::string name, float cpu_use, std::uint64_t mb = 100) {
    return {pid, std::move(name), cpu_use, mb << 20};
}

// Several names contain keywords of two rules, so these cases pin the order of the table as well
// as its texts. Moving a rule can change the reason a user sees even when no keyword changes.
TEST(Interferers, FirstMatchingRuleWins) {
    struct Case {
        const char* name;
        const char* reason;  // nullptr: no rule
    };
    const Case cases[] = {
        {"Discord.exe", "Discord с аппаратным ускорением нагружает GPU — отключи Hardware Acceleration в настройках"},
        {"msedgewebview2.exe", "GPU-ускорение браузера потребляет VRAM и CPU"},
        {"obs-steamwebhelper", "OBS: захват видео нагружает CPU и GPU кодировщик"},  // rule 5 before rule 21
        {"steamwebhelper", "Steam WebHelper (браузер Steam) потребляет RAM и CPU"},
        {"OBS64.exe", "OBS: захват видео нагружает CPU и GPU кодировщик"},
        {"Dwm.exe", "DWM (Desktop Window Manager) — высокое использование = включены Fullscreen Optimizations"},
        {"EasyAntiCheat.exe", "Epic Games Launcher работает в фоне — CPU/disk"},  // rule 31 before rule 37
        {"BEService_anticheat", "Сторонний античит работает в фоне"},
        {"NVIDIA Overlay.exe",
         "NVIDIA Overlay (nvcontainer) добавляет DPC-задержку GPU — отключи In-Game Overlay в GFE"},
        {"Creative Cloud.exe", "Adobe Creative Cloud синхронизирует файлы — disk I/O"},
        {"Battle.net.exe", "Battle.net в фоне потребляет CPU/сеть"},
        {"SLAC\xE2\x84\xAA.exe", "Slack (Electron) потребляет CPU/RAM"},  // KELVIN SIGN lower-cases to k
        {"cs2", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        std::optional<std::string_view> reason = interferer_reason_for(c.name);
        if (c.reason) {
            // Stops the test before an empty optional would be dereferenced on the next line.
            ASSERT_TRUE(reason) << c.name;
            EXPECT_EQ(*reason, c.reason) << c.name;
        } else {
            EXPECT_FALSE(reason) << c.name;
        }
    }
}

TEST(Interferers, LowerCasingForKeywords) {
    EXPECT_EQ(lower_for_keywords("OBS64.EXE"), "obs64.exe");
    // U+0130 lower-cases to a plain i followed by the combining dot U+0307, and that extra
    // character breaks up the keyword.
    EXPECT_EQ(lower_for_keywords("D\xC4\xB0SCORD"), "di\xCC\x87scord");  // no longer "discord"
    // The capital Cyrillic letter comes back unchanged, so this is not a general Unicode
    // lower-casing.
    EXPECT_EQ(lower_for_keywords("\xD0\x94\xD0\xB8"), "\xD0\x94\xD0\xB8");  // other letters cannot match ASCII
}

TEST(TopProcesses, FlagsAboveFivePercentOfTheWholeProcessor) {
    // Eight logical processors: 100 = one of them busy, 12.5 % of the whole.
    std::vector<ProcessInfo> list = rank_top_processes(
        {usage(1, "Discord.exe", 24.0f), usage(2, "discord2", 60.0f), usage(3, "obs", 40.0f), usage(4, "cs2", 200.0f)},
        8);
    // Dividing by 8 gives 25, 7.5, 5 and 3 percent. A flag needs both a matching name and a share
    // strictly above 5, so cs2 fails on the name and Discord.exe on the load.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "cs2");
    EXPECT_FLOAT_EQ(list[0].cpu_pct, 25.0f);
    EXPECT_FALSE(list[0].is_known_interferer);
    EXPECT_EQ(list[1].name, "discord2");  // 7.5 %
    EXPECT_TRUE(list[1].is_known_interferer);
    EXPECT_EQ(
        list[1].interferer_reason,
        std::string("Discord с аппаратным ускорением нагружает GPU — отключи Hardware Acceleration в настройках"));
    EXPECT_EQ(list[2].name, "obs");  // exactly 5.0 %: not flagged
    EXPECT_FLOAT_EQ(list[2].cpu_pct, 5.0f);
    EXPECT_FALSE(list[2].is_known_interferer);
    EXPECT_FALSE(list[2].interferer_reason);
    EXPECT_FALSE(list[3].is_known_interferer);  // 3.0 %
}

TEST(TopProcesses, FifteenBusiestThenFlaggedBelowThem) {
    std::vector<platform::ProcessUsage> all;
    for (std::uint32_t rank = 1; rank <= 20; ++rank) {
        const bool flagged = rank == 17 || rank == 19;
        // The load falls by one per rank, from 99 to 80, and the pid equals the rank, so a pid in
        // the result tells the input position.
        all.push_back(usage(rank, flagged ? "chrome" : "p" + std::to_string(rank), float(100 - rank)));
    }
    std::vector<ProcessInfo> list = rank_top_processes(all, 1);
    // Fifteen entries come from the top, then ranks 17 and 19 are appended because they are
    // flagged. Ranks 16, 18 and 20 drop out.
    ASSERT_EQ(list.size(), 17u);
    EXPECT_EQ(list[14].pid, 15u);
    EXPECT_EQ(list[15].pid, 17u);
    EXPECT_EQ(list[16].pid, 19u);
}

TEST(TopProcesses, TiesOrderByMemoryThenKeepSamplerOrder) {
    // A processor count of 0 must still give a usable ranking. Rows 1 and 3 tie on both load and
    // memory, so only a stable order keeps 1 ahead of 3.
    std::vector<ProcessInfo> list = rank_top_processes(
        {usage(1, "a", 10.0f, 5), usage(2, "b", 10.0f, 50), usage(3, "c", 10.0f, 5), usage(4, "d", 0.0f, 0)}, 0);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].pid, 2u);
    EXPECT_EQ(list[1].pid, 1u);
    EXPECT_EQ(list[2].pid, 3u);
    EXPECT_EQ(list[3].ram_mb, 0u);
    EXPECT_TRUE(rank_top_processes({}, 4).empty());
}

TEST(WholeNumber, HalvesGoToEven) {
    struct Case {
        float value;
        const char* text;
    };
    // Values ending in .5 are exact in a float, so these are true ties: 92.5 goes down to 92 while
    // 93.5 goes up to 94. The last case checks that a large value gets no exponent.
    const Case cases[] = {{92.5f, "92"}, {93.5f, "94"}, {0.5f, "0"},   {89.5f, "90"},
                          {90.5f, "90"}, {40.4f, "40"}, {55.6f, "56"}, {300000.0f, "300000"}};
    for (const Case& c : cases) EXPECT_EQ(whole(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace vh::monitor
