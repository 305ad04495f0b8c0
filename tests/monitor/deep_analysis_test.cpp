// The deep-analysis rule groups, the score and the summary.
#include <gtest/gtest.h>

#include <functional>

#include "commands/monitor/deep_analysis.hpp"
#include "stats_fixture.hpp"

namespace vh::monitor {
namespace {

using test::quiet_stats;

// Builds a process entry that counts as a known interferer unless told otherwise. All entries
// share pid 1, so the rules under test see them differ only by name, load, memory and flag.
ProcessInfo proc(std::string name, float cpu, std::uint64_t ram_mb = 100, bool flagged = true) {
    ProcessInfo p;
    p.pid = 1;
    p.name = std::move(name);
    p.cpu_pct = cpu;
    p.ram_mb = ram_mb;
    p.is_known_interferer = flagged;
    return p;
}

// "severity/category" of each finding, blank-separated.
std::string shape(const std::vector<AnalysisIssue>& issues) {
    std::string out;
    for (const AnalysisIssue& i : issues) out += (out.empty() ? "" : " ") + i.severity + "/" + i.category;
    return out;
}

// Compares the findings as one string, so their order is checked along with severity and category.
// Most cases come in pairs around a limit, such as 95 °C for a warning and 95.5 for a critical
// finding, which pins down whether the limit itself is included.
TEST(DeepAnalysisRules, GroupsAndThresholds) {
    struct Case {
        const char* what;
        std::function<void(RealtimeStats&)> bend;
        std::vector<ProcessInfo> processes;
        const char* expected;
    };
    // An unflagged process at 30 % explains the CPU load. It keeps the finding about load without
    // a visible culprit out of the cases that raise the CPU, and being unflagged it adds no
    // interferer finding. In the cases at 65 % CPU, only the first three entries are summed: 10 +
    // 9.9 + 0 = 19.9 stays below the limit of 20 although a fourth process uses 50 %. Two entries
    // of 10 reach it, and one of the two "info/os" findings goes away.
    const std::vector<ProcessInfo> busy_elsewhere = {proc("game", 30.0f, 100, false)};
    const Case cases[] = {
        {"quiet", [](RealtimeStats&) {}, busy_elsewhere, ""},
        {"Tc 95 is a warning", [](RealtimeStats& s) { s.cpu_temp_celsius = 95.0f; }, busy_elsewhere, "warning/thermal"},
        {"Tc 95.5", [](RealtimeStats& s) { s.cpu_temp_celsius = 95.5f; }, busy_elsewhere, "critical/thermal"},
        {"Tc 85 is info", [](RealtimeStats& s) { s.cpu_temp_celsius = 85.0f; }, busy_elsewhere, "info/thermal"},
        {"Tc 75 is nothing", [](RealtimeStats& s) { s.cpu_temp_celsius = 75.0f; }, busy_elsewhere, ""},
        {"Tg 87 is a warning", [](RealtimeStats& s) { s.gpu_temp_celsius = 87.0f; }, busy_elsewhere, "warning/thermal"},
        {"Tg 80 is nothing", [](RealtimeStats& s) { s.gpu_temp_celsius = 80.0f; }, busy_elsewhere, ""},
        {"vram used without total", [](RealtimeStats& s) { s.gpu_vram_used_mb = 3000; }, busy_elsewhere,
         "critical/vram"},
        {"vram total 0",
         [](RealtimeStats& s) {
             // A total of 0 switches the memory rule off, while a missing total, in the case
             // above, does not.
             s.gpu_vram_used_mb = 3000;
             s.gpu_vram_total_mb = 0;
         },
         busy_elsewhere, ""},
        {"vram 80 %",
         [](RealtimeStats& s) {
             // 8000 of 10000 MB is exactly 80 %, which already counts as a warning.
             s.gpu_vram_used_mb = 8000;
             s.gpu_vram_total_mb = 10000;
         },
         busy_elsewhere, "warning/vram"},
        {"cpu 95 with idle gpu",
         [](RealtimeStats& s) {
             // The graphics finding needs a known low load. In the next case the load is unknown,
             // and only the CPU and "os" findings remain.
             s.cpu_usage_percent = 95.0f;
             s.gpu_usage_percent = 2.0f;
         },
         busy_elsewhere, "critical/cpu warning/gpu info/os"},
        {"cpu 95, gpu unknown", [](RealtimeStats& s) { s.cpu_usage_percent = 95.0f; }, busy_elsewhere,
         "critical/cpu info/os"},
        {"cpu 80, gpu unknown", [](RealtimeStats& s) { s.cpu_usage_percent = 80.0f; }, busy_elsewhere,
         "warning/cpu info/os"},
        {"no culprit, empty list", [](RealtimeStats& s) { s.cpu_usage_percent = 65.0f; }, {}, "info/os info/os"},
        {"no culprit at 19.9",
         [](RealtimeStats& s) { s.cpu_usage_percent = 65.0f; },
         {proc("a", 10.0f, 1, false), proc("b", 9.9f, 1, false), proc("c", 0.0f, 1, false), proc("d", 50.0f, 1, false)},
         "info/os info/os"},
        {"culprit at 20.0",
         [](RealtimeStats& s) { s.cpu_usage_percent = 65.0f; },
         {proc("a", 10.0f, 1, false), proc("b", 10.0f, 1, false)},
         "info/os"},
        {"disk read 300 is nothing", [](RealtimeStats& s) { s.disk_read_mbps = 300.0f; }, busy_elsewhere, ""},
        {"disk read 301", [](RealtimeStats& s) { s.disk_read_mbps = 301.0f; }, busy_elsewhere, "warning/ssd"},
        {"paging",
         [](RealtimeStats& s) {
             // Memory at 80 % is a finding by itself; together with 150 MB/s of writes it also
             // counts as paging, which is filed under "ssd".
             s.ram_usage_percent = 80.0f;
             s.disk_write_mbps = 150.0f;
         },
         busy_elsewhere, "warning/ram warning/ssd"},
        {"Tn 75 is a warning", [](RealtimeStats& s) { s.nvme_temp_celsius = 75.0f; }, busy_elsewhere, "warning/ssd"},
        {"Tn 76", [](RealtimeStats& s) { s.nvme_temp_celsius = 76.0f; }, busy_elsewhere, "critical/ssd"},
        {"Tn 65 is nothing", [](RealtimeStats& s) { s.nvme_temp_celsius = 65.0f; }, busy_elsewhere, ""},
        {"C 50, G 70 is nothing",
         [](RealtimeStats& s) {
             // Both values sit on their limits: the CPU load must be above 50 and the graphics
             // load below 70 or unknown. The next case passes with 50.1 and no graphics load.
             s.cpu_usage_percent = 50.0f;
             s.gpu_usage_percent = 70.0f;
         },
         busy_elsewhere, ""},
        {"C 50.1", [](RealtimeStats& s) { s.cpu_usage_percent = 50.1f; }, busy_elsewhere, "info/os"},
        {"interferers: four small ones",
         [](RealtimeStats&) {},
         {proc("a", 2.0f), proc("b", 2.0f), proc("c", 2.0f), proc("d", 2.0f)},
         "warning/process"},
        {"interferers: share above 20", [](RealtimeStats&) {}, {proc("a", 15.0f), proc("b", 6.0f)}, "warning/process"},
        {"interferers: 1.0 % and unflagged are left out",
         [](RealtimeStats&) {},
         {proc("a", 1.0f), proc("b", 80.0f, 1, false)},
         ""},
    };
    // Interferers give a warning either by number, as with four at 2 % each, or by their sum, as
    // with 15 + 6 = 21, which is above 20. A process at exactly 1.0 % is not counted, nor is an
    // unflagged one, however busy.
    for (const Case& c : cases) {
        RealtimeStats s = quiet_stats();
        c.bend(s);
        std::vector<AnalysisIssue> issues = find_issues(s, c.processes);
        EXPECT_EQ(shape(issues), c.expected) << c.what;
        for (const AnalysisIssue& i : issues) EXPECT_FALSE(i.fixes.empty()) << c.what;
    }
}

// Raises every rule group at once and so fixes the order in which they report. The single flagged
// process at 6 % serves two groups: it is an interferer, and it is too small to explain 95 % CPU,
// which adds the first "info/os". The second one comes from high CPU load with low graphics load.
TEST(DeepAnalysisRules, AllTwelveGroupsCanFire) {
    RealtimeStats s = quiet_stats();
    s.cpu_temp_celsius = 99.0f;
    s.gpu_temp_celsius = 99.0f;
    s.gpu_vram_used_mb = 3000;
    s.ram_usage_percent = 95.0f;
    s.cpu_usage_percent = 95.0f;
    s.gpu_usage_percent = 1.0f;
    s.disk_read_mbps = 500.0f;
    s.disk_write_mbps = 500.0f;
    s.nvme_temp_celsius = 80.0f;
    std::vector<AnalysisIssue> issues = find_issues(s, {proc("chrome.exe", 6.0f)});
    EXPECT_EQ(shape(issues),
              "critical/thermal critical/thermal critical/vram critical/ram critical/cpu warning/gpu info/process "
              "info/os warning/ssd warning/ssd critical/ssd info/os");
    // A total that is not set counts as 1 MB here, so 3000 MB used is printed as 300000 %. The
    // bottleneck verdict assumes 8192 MB instead.
    EXPECT_EQ(issues[2].title,
              "Критическое заполнение VRAM: " + std::string("300000") + "% (" + "3000" + " МБ / " + "1" + " МБ)");
}

TEST(DeepAnalysisRules, InterferingProcessTexts) {
    // One interferer at 6.2 % is only worth an "info". The load is rounded to 6 in both texts, and
    // the quiet CPU keeps the missing-culprit rule silent.
    std::vector<AnalysisIssue> issues = find_issues(quiet_stats(), {proc("chrome.exe", 6.2f, 450)});
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].severity, "info");
    EXPECT_EQ(issues[0].title, "1" + std::string(" мешающих процесса отнимают ") + "6" + "% CPU");
    EXPECT_EQ(issues[0].description, "Обнаружены процессы конкурирующие с CS2 за ресурсы: " +
                                         std::string("chrome.exe") + " (" + "6" + "% CPU, " + "450" + " МБ)");
    EXPECT_EQ(issues[0].fixes,
              (std::vector<std::string>{
                  "Закрыть " + std::string("chrome.exe") + " перед игрой или отключить аппаратное ускорение",
                  "Chrome: Настройки → Дополнительные → Система → 'Использовать аппаратное ускорение' → выкл."}));

    // Every entry adds its own lines, a repeated name twice; names are matched lower-cased.
    issues = find_issues(quiet_stats(), {proc("Discord.exe", 3.0f, 10), proc("discord", 2.0f, 20),
                                         proc("OBS64.exe", 2.0f), proc("Teams", 2.0f), proc("Other", 2.0f)});
    ASSERT_EQ(issues.size(), 1u);
    // The five processes add up to only 11 %, so it is their number that makes this a warning.
    EXPECT_EQ(issues[0].severity, "warning");
    // The description lists the processes in the order given and with their names as written,
    // although the advice is chosen by lower-cased name.
    EXPECT_EQ(issues[0].description,
              "Обнаружены процессы конкурирующие с CS2 за ресурсы: " + std::string("Discord.exe") + " (" + "3" +
                  "% CPU, " + "10" + " МБ)" + ", " + "discord" + " (" + "2" + "% CPU, " + "20" + " МБ)" + ", " +
                  "OBS64.exe" + " (" + "2" + "% CPU, " + "100" + " МБ)" + ", " + "Teams" + " (" + "2" + "% CPU, " +
                  "100" + " МБ)" + ", " + "Other" + " (" + "2" + "% CPU, " + "100" + " МБ)");
    // Discord.exe and discord both match and add the same two lines each. OBS and Teams have one
    // line of their own, and a name without special advice gets the general line, so five
    // processes give seven lines.
    EXPECT_EQ(issues[0].fixes,
              (std::vector<std::string>{
                  "Discord: Параметры → Голос и видео → Аппаратное ускорение → выкл.",
                  "Или используйте браузерную версию Discord вместо приложения",
                  "Discord: Параметры → Голос и видео → Аппаратное ускорение → выкл.",
                  "Или используйте браузерную версию Discord вместо приложения",
                  "OBS активен — трансляция/запись нагружает CPU/GPU. Используйте NVENC encoder вместо x264.",
                  "Закрыть " + std::string("Teams") + " во время игры — потребляет 200-500 МБ RAM и CPU постоянно",
                  "Закрыть " + std::string("Other") + " перед запуском CS2"}));
}

TEST(DeepAnalysisRules, UpgradeLinesFollowMemorySize) {
    struct Case {
        std::uint64_t total;
        const char* advised;  // group 4
        const char* installed_gb;  // group 10
    };
    // One megabyte separates the cases. 16383 MB is cut down to 15 whole GB, not rounded to 16,
    // and is advised "32"; from 16384 on the advice is "32+".
    const Case cases[] = {{16383, "32", "15"}, {16384, "32+", "16"}};
    for (const Case& c : cases) {
        RealtimeStats s = quiet_stats();
        s.ram_total_mb = c.total;
        s.ram_usage_percent = 89.0f;
        // Writes of 150 MB/s with memory at 89 % bring up the paging finding, which holds the
        // second upgrade line.
        s.disk_write_mbps = 150.0f;
        std::vector<AnalysisIssue> issues = find_issues(s, {proc("x", 30.0f, 1, false)});
        // Stops the test unless exactly these two findings are there, since the checks below pick
        // them, and their third fix, by position.
        ASSERT_EQ(shape(issues), "critical/ram warning/ssd");
        EXPECT_EQ(issues[0].fixes[2], "Рассмотреть апгрейд ОЗУ: для системы Ryzen 5 7600X + RTX 5070 рекомендуется " +
                                          std::string(c.advised) + " ГБ DDR5-6000 в dual-channel");
        EXPECT_EQ(issues[1].fixes[2], "Рассмотреть апгрейд до 32 ГБ ОЗУ — при " + std::string(c.installed_gb) +
                                          " ГБ pagefile неизбежен в тяжёлых сценах");
    }
}

TEST(DeepAnalysisReport, ScoreAndSummary) {
    // One critical, two warnings, one info.
    RealtimeStats s = quiet_stats();
    s.cpu_temp_celsius = 96.0f;
    s.gpu_temp_celsius = 82.0f;
    s.ram_usage_percent = 80.0f;
    // A critical finding costs 25 points, a warning 10 and an info 3. The hot CPU is critical, the
    // graphics temperature and the memory are warnings and the browser is an info: 100 - 25 - 20 -
    // 3 = 52.
    DeepAnalysisReport mixed = deep_analyze(s, {proc("chrome.exe", 6.2f)});
    // The summary follows the worst severity found and counts only that one, so the two warnings
    // are not mentioned.
    EXPECT_EQ(mixed.summary, "Обнаружено " + std::string("1") + " критических проблем — немедленно требует внимания");
    EXPECT_EQ(mixed.critical_count, 1u);
    EXPECT_EQ(mixed.warning_count, 2u);
    EXPECT_EQ(mixed.info_count, 1u);
    EXPECT_EQ(mixed.health_score, 52u);

    // Six critical findings would deduct 150: the score stops at 0.
    s = quiet_stats();
    // The six are both temperatures, graphics memory, main memory, CPU load and the drive
    // temperature. The CPU load also raises an "info", which the floor at 0 absorbs.
    s.cpu_temp_celsius = 99.0f;
    s.gpu_temp_celsius = 99.0f;
    s.gpu_vram_used_mb = 3000;
    s.ram_usage_percent = 95.0f;
    s.cpu_usage_percent = 95.0f;
    s.nvme_temp_celsius = 80.0f;
    DeepAnalysisReport dire = deep_analyze(s, {proc("x", 30.0f, 1, false)});
    EXPECT_EQ(dire.critical_count, 6u);
    EXPECT_EQ(dire.health_score, 0u);

    s = quiet_stats();
    // 55 % CPU without a known graphics load gives a single "info", hence 100 - 3 = 97.
    s.cpu_usage_percent = 55.0f;
    DeepAnalysisReport info_only = deep_analyze(s, {proc("x", 30.0f, 1, false)});
    EXPECT_EQ(info_only.health_score, 97u);
    EXPECT_EQ(info_only.summary, "Критических проблем нет. Есть рекомендации для оптимизации.");

    s = quiet_stats();
    // Memory at 80 % is the first warning, and the writes turn it into paging, the second.
    s.ram_usage_percent = 80.0f;
    s.disk_write_mbps = 150.0f;
    EXPECT_EQ(deep_analyze(s, {proc("x", 30.0f, 1, false)}).summary,
              "Система работает, но " + std::string("2") + " предупреждений могут влиять на FPS");

    // An empty process list is no finding by itself: the missing culprit is reported only under
    // CPU load.
    DeepAnalysisReport clean = deep_analyze(quiet_stats(), {});
    EXPECT_EQ(clean.health_score, 100u);
    // The expected summary goes through the same writer, so the check does not depend on how
    // Cyrillic text is written. The rest fixes the names and order of the fields, with the issues
    // last.
    EXPECT_EQ(json::to_text(clean),
              R"({"health_score":100,"critical_count":0,"warning_count":0,"info_count":0,"summary":)" +
                  json::to_text(std::string("Система полностью оптимизирована для CS2.")) + R"(,"issues":[]})");
}

}  // namespace
}  // namespace vh::monitor
