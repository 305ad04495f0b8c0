/*
 * Checks the findings raised from processor, memory, drive and video data, and the score and
 * summary computed from them. Tests start from a machine that raises nothing, change a few of its
 * fields and compare what comes back, so a finding can be traced to the change just made. The
 * expected order of findings matters, because many checks index into the list. Texts are compared
 * literally, numbers included, so a change of wording, rounding or threshold shows up here.
 */
#include <gtest/gtest.h>

#include <functional>

#include "commands/hardware/hardware_issues.hpp"
#include "commands/hardware/memory_analysis.hpp"

namespace vh::hardware {
namespace {

// A well-tuned desktop: raises nothing.
struct Machine {
    CpuProfile cpu;
    RamAnalysis ram;
    std::vector<StorageDevice> storage;
    std::optional<GpuProfile> gpu;

    // The baseline has to stay free of findings, or the size checks in the tests below would count
    // extra ones. Current and expected boost are equal, memory runs at its rated and recommended
    // 6000, and two modules sit in different channels.
    Machine() {
        cpu.model = "AMD Ryzen 5 7600X 6-Core Processor";
        cpu.current_max_clock_mhz = 5300;
        cpu.expected_boost_mhz = 5300;
        cpu.architecture = "Zen 4";
        cpu.recommended_ram_mhz = 6000;
        cpu.recommended_ram_gen = "DDR5";
        RamModule module{"DIMM_A2", 16384, 6000, 6000, "DDR5", "Kingston", "KF560C36-16", 12.0f};
        ram.modules = {module, module};
        ram.modules[1].slot = "DIMM_B2";
        ram.total_mb = 32768;
        ram.channel_mode = "Dual";
        ram.running_mhz = ram.xmp_rated_mhz = 6000;
        ram.mem_type = "DDR5";
        // Computed by the function the analysis tests cover, not typed in, so the ratio text stays
        // in the form the rules receive.
        ram.fabric_ratio = fabric_ratio_for(cpu.model, "DDR5", 6000);
        // The second drive is a hard disk in critical health with its last flag false. As the
        // baseline raises nothing, it also proves that the drive rules leave such a drive alone.
        storage = {StorageDevice{"Samsung SSD 980 PRO 1TB", "NVMe PCIe", 1000, "Good", 45.0f, true},
                   StorageDevice{"ST2000DM008", "HDD", 2000, "Critical", std::nullopt, false}};
        gpu = GpuProfile{"NVIDIA GeForce RTX 3060", 12288, "31.0", "12+ ГБ", true};
    }
    // Takes a negative number for a shortfall and keeps the clock in step with it: 5300 with -301
    // gives 4999. The sum is done in signed 64 bits because the expected boost is unsigned.
    void deficit(std::int32_t d) {
        cpu.boost_deficit_mhz = d;
        cpu.current_max_clock_mhz = std::uint32_t(std::int64_t(cpu.expected_boost_mhz) + d);
    }
    // Changes just the name and the flag. Clocks, recommended memory and the fabric ratio keep
    // their values, so the findings that follow come from the cache rules.
    void x3d(const char* model) {
        cpu.model = model;
        cpu.is_x3d = true;
    }
    // Drops DIMM_B2 and keeps DIMM_A2, whose name the single-channel text quotes. The module size
    // and the total are set together so that they can't contradict one another.
    void single_module(std::uint64_t size_mb) {
        ram.modules.resize(1);
        ram.modules[0].size_mb = ram.total_mb = size_mb;
        ram.channel_mode = "Single";
    }
    // Set the processor model and memory type before calling this, as the fabric ratio is worked
    // out from both. The clocks stored in the modules themselves are left as they were.
    void clocks(std::uint32_t rated, std::uint32_t running) {
        ram.xmp_rated_mhz = rated;
        ram.running_mhz = running;
        // The profile counts as enabled within 200 MHz of the rated clock: 3600 rated needs 3400,
        // so 2133 fails. The inner check keeps the unsigned subtraction from wrapping for ratings
        // below 200.
        ram.xmp_enabled = running >= (rated > 200 ? rated - 200 : 0);
        ram.fabric_ratio = fabric_ratio_for(cpu.model, ram.mem_type, running);
    }
    // Evaluates the rules afresh on the present fields, which lets one machine be altered and
    // asked again within a test.
    std::vector<HardwareIssue> issues() const { return raise_hardware_issues(cpu, ram, storage, gpu); }
};

std::vector<std::string> titles(const std::vector<HardwareIssue>& issues) {
    std::vector<std::string> out;
    for (const auto& issue : issues) out.push_back(issue.title);
    return out;
}

TEST(HardwareIssues, TunedMachineRaisesNothing) {
    Machine m;
    EXPECT_TRUE(m.issues().empty());
    EXPECT_EQ(hardware_score({}), 100u);
    EXPECT_EQ(hardware_summary({}), "Железо настроено оптимально для CS2");
}

// Walks down through the limits: 301 MHz short is critical, 300 is a warning and 150 raises
// nothing, so the critical limit itself still belongs to the warning.
TEST(HardwareIssues, BoostRulesByDeficit) {
    Machine m;
    m.deficit(-301);
    auto far = m.issues();
    ASSERT_EQ(far.size(), 1u);
    EXPECT_EQ(far[0].severity, Severity::critical);
    EXPECT_EQ(far[0].component, "cpu");
    EXPECT_EQ(far[0].title,
              "Ryzen 5 7600X" + std::string(" не поднимается выше ") + "4999" + " МГц (ожидается " + "5300" + " МГц)");
    EXPECT_EQ(
        far[0].description.rfind("Максимально наблюдаемая частота " + std::string("4999") +
                                     " МГц значительно ниже заявленного boost " + "5300" + " МГц (дефицит " + "301",
                                 0),
        0u);
    // Asserted before indexing, as a shorter list would make the next check read past its end.
    ASSERT_EQ(far[0].fixes.size(), 6u);
    // The cooler advice depends on the model: the 7600X gets its own requirement after the colon.
    EXPECT_EQ(far[0].fixes[4], "Убедиться что кулер соответствует TDP " + std::string("Ryzen 5 7600X") +
                                   ": для 7600X нужен минимум 280мм AIO или башенный 200W+");

    m.deficit(-300);
    auto near = m.issues();
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0].severity, Severity::warning);
    EXPECT_EQ(near[0].title, "Ryzen 5 7600X" + std::string(": boost ниже нормы на ") + "300" + " МГц (" + "5000" +
                                 " вместо " + "5300)");
    EXPECT_EQ(near[0].fixes.size(), 3u);

    m.deficit(-150);
    EXPECT_TRUE(m.issues().empty());
    // The deficit is set while the expected boost is still 5300, since the helper derives the
    // clock from it. With the expectation then zeroed, even a 1000 MHz shortfall is not reported,
    // because there is no boost to compare with.
    m.deficit(-1000);
    m.cpu.expected_boost_mhz = 0;
    EXPECT_TRUE(m.issues().empty());
}

TEST(HardwareIssues, StackedCacheRules) {
    Machine m;
    // The 7950X3D gets a scheduler warning, while the 7800X3D below gets just an informational
    // note, so the rule tells the models apart by name.
    m.x3d("AMD Ryzen 9 7950X3D 16-Core Processor");
    auto dual = m.issues();
    ASSERT_EQ(dual.size(), 1u);
    EXPECT_EQ(dual[0].severity, Severity::warning);
    EXPECT_EQ(dual[0].title, "Ryzen 9 7950X3D" + std::string(" X3D: нужно проверить планировщик V-Cache CCD"));
    EXPECT_EQ(dual[0].fixes.size(), 4u);

    m.x3d("AMD Ryzen 7 7800X3D 8-Core Processor");
    m.single_module(16384);
    auto single = m.issues();
    // One missing module gives two findings beside the processor note: the compatibility one, tied
    // to the X3D flag, and the plain single-channel one. The checks below rely on this order.
    ASSERT_EQ(single.size(), 3u);
    EXPECT_EQ(single[0].severity, Severity::info);
    EXPECT_EQ(single[0].fixes.back(), "Держать память около " + std::string("DDR5-6000") + " в dual-channel");
    EXPECT_EQ(single[1].title, "X3D не компенсирует плохую настройку памяти");
    EXPECT_EQ(single[1].component, "compatibility");
    EXPECT_EQ(single[1].fixes.back(), "Целевой ориентир для этого CPU: " + std::string("DDR5-6000"));
    EXPECT_EQ(single[2].title, "Память работает в одноканальном режиме");
}

TEST(HardwareIssues, SingleChannelTextNamesSlotAndBandwidth) {
    Machine m;
    m.single_module(16384);
    auto issues = m.issues();
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_NE(issues[0].description.find("Обнаружена только 1 планка памяти в слоте «" + std::string("DIMM_A2") +
                                         "». Одноканальный режим вдвое снижает пропускную способность памяти ("),
              std::string::npos);
    // Two channels move 16 bytes per transfer, so 6000 gives 96 GB/s and one channel gives 48.
    EXPECT_NE(issues[0].description.find(
                  "~96" + std::string(" GB/s → ~") + "48" +
                  " GB/s), что критично для CS2 и Ryzen (процессоры AMD особенно чувствительны к bandwidth памяти)."),
              std::string::npos);
    EXPECT_EQ(issues[0].fixes.size(), 3u);

    // The type changes ahead of the clocks so that the ratio is computed for DDR4. At 3600 the
    // bandwidth is 57.6 GB/s and its half 28.8; the text shows 57 and 28, cut off and not rounded.
    m.ram.mem_type = m.ram.modules[0].mem_type = "DDR4";
    m.clocks(3600, 3600);
    EXPECT_NE(m.issues()[0].description.find(
                  "~57" + std::string(" GB/s → ~") + "28" +
                  " GB/s), что критично для CS2 и Ryzen (процессоры AMD особенно чувствительны к bandwidth памяти)."),
              std::string::npos);

    // 4096 MB is shown as 4 GB. Other memory findings come first, so just the last two titles are
    // compared, and the size is asserted beforehand to keep the iterator arithmetic in range.
    m.single_module(4096);
    auto small = titles(m.issues());
    ASSERT_GE(small.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(small.end() - 2, small.end()),
              std::vector<std::string>({"Платформа " + std::string("Ryzen 5 7600X") + ": установлена " + "DDR4" +
                                            ", рекомендуется " + "DDR5",
                                        "Мало оперативной памяти: " + std::string("4") + " ГБ"}));
}

TEST(HardwareIssues, MemoryClockRules) {
    Machine m;
    m.ram.mem_type = "DDR4";
    // The recommended generation moves to DDR4 as well. Otherwise the platform mismatch finding
    // would join the two expected here.
    m.cpu.recommended_ram_gen = "DDR4";
    m.cpu.recommended_ram_mhz = 3600;
    // Both findings report the same gap, 3600 - 2133 = 1467, once against the rated clock of the
    // modules and once against the clock recommended for the processor.
    m.clocks(3600, 2133);
    auto issues = m.issues();
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].title,
              "EXPO" + std::string(" не включён: память работает на ") + "2133" + " МГц вместо " + "3600" + " МГц");
    EXPECT_NE(issues[0].description.find(" МГц JEDEC (дефицит " + std::string("1467")), std::string::npos);
    EXPECT_EQ(issues[0].fixes[0], "Войти в BIOS (Del/F2 при включении) → AI Tweaker / OC / Memory → Включить " +
                                      std::string("EXPO Profile"));
    EXPECT_EQ(issues[0].fixes.size(), 5u);
    EXPECT_EQ(issues[1].title, "Ryzen 5 7600X" + std::string(" + память ") + "2133" + " МГц — недобор " + "1467" +
                                   " МГц от рекомендуемого sweet-spot");
    EXPECT_EQ(issues[1].fixes[1],
              "Для максимальной производительности рекомендуется " + std::string("DDR4 3600 CL16") + " (кит 2×16 ГБ)");

    // The vendor picks the profile's name, so the same memory state is now titled XMP instead of
    // EXPO.
    m.cpu.model = "Intel(R) Core(TM) i5-12400F";
    EXPECT_EQ(m.issues()[0].title.rfind("XMP", 0), 0u);
}

TEST(HardwareIssues, UnreadableModulesRaiseOnlyTheTotalFinding) {
    struct Case {
        std::uint64_t system_total_mb;
        bool little;
    };
    // 7900 MB is reported as 7 GB by whole division and counts as little, whereas 15800 doesn't. A
    // total of 0 stands for an unknown size and must not be reported as too little memory.
    for (const Case& c : {Case{24064, false}, Case{15800, false}, Case{7900, true}, Case{0, false}}) {
        Machine m;
        m.x3d("AMD Ryzen 7 7800X3D 8-Core Processor");
        m.cpu.recommended_ram_mhz = 6000;
        // With no module rows the clocks are 0 and the type is unknown. Rules that compare such
        // values have to stay quiet instead of reporting a huge shortfall.
        m.ram = analyze_memory({}, m.cpu.model, c.system_total_mb);
        std::vector<std::string> expected;
        if (c.little)
            expected.push_back("Мало оперативной памяти: " + std::to_string(c.system_total_mb / 1024) + " ГБ");
        // Titles are picked by component, because the X3D model can bring findings of its own that
        // have no place in this comparison.
        std::vector<std::string> memory_titles;
        for (const auto& issue : m.issues())
            if (issue.component == "ram") memory_titles.push_back(issue.title);
        EXPECT_EQ(memory_titles, expected) << c.system_total_mb;
    }
}

TEST(HardwareIssues, SweetSpotShortfallAndFabric) {
    Machine m;
    // The model is assigned directly and the X3D flag stays false, which keeps the cache note out
    // of the counts below.
    m.cpu.model = "AMD Ryzen 7 7800X3D 8-Core Processor";
    // Rated and running clocks are equal, so the profile finding stays out and just the gap to the
    // recommended 6000 is left: 1200 MHz. At 5200 the gap of 800 is tolerated.
    m.clocks(4800, 4800);
    auto slow = m.issues();
    ASSERT_EQ(slow.size(), 1u);
    EXPECT_NE(slow[0].title.find(" МГц — недобор " + std::string("1200")), std::string::npos);
    EXPECT_EQ(slow[0].fixes[1],
              "Для максимальной производительности рекомендуется " + std::string("DDR5 6000 CL36") + " (кит 2×16 ГБ)");
    m.clocks(5200, 5200);
    EXPECT_TRUE(m.issues().empty());
    m.clocks(7200, 7200);  // faster than recommended: only the 2:1 fabric notice
    auto fast = m.issues();
    ASSERT_EQ(fast.size(), 1u);
    EXPECT_EQ(fast[0].title, "Infinity Fabric в режиме 2:1 — повышенная латентность (" + std::string("7200") + " МГц)");
}

TEST(HardwareIssues, SystemDriveRules) {
    struct Case {
        const char* interface;
        const char* health;
        std::optional<float> temp;
        std::vector<std::string> titles;
    };
    const std::string model = "Samsung SSD 980 PRO 1TB";
    // The temperature rows pin the limits: 75.5 is already critical and is shown rounded as 76,
    // 75.0 still warns, 70.0 warns too and 65.0 is fine. The SATA row shows that an interface
    // finding and a health finding can come together, in that order.
    const Case cases[] = {
        {"HDD", "Good", std::nullopt, {"CS2 установлен на HDD — гарантированные стартеры и долгая загрузка"}},
        {"SATA SSD",
         "Critical",
         std::nullopt,
         {"SATA SSD «" + model + "» — хорошо, NVMe даст заметный прирост",
          "SMART предупреждение: накопитель «" + model + "» может выйти из строя"}},
        {"NVMe PCIe", "Good", 76.0f, {"Критический перегрев NVMe: " + std::string("76") + "°C"}},
        {"NVMe PCIe", "Good", 75.5f, {"Критический перегрев NVMe: " + std::string("76") + "°C"}},
        {"NVMe PCIe",
         "Good",
         75.0f,
         {"Повышенная температура NVMe: " + std::string("75") + "°C (порог throttle 70°C)"}},
        {"NVMe PCIe",
         "Good",
         70.0f,
         {"Повышенная температура NVMe: " + std::string("70") + "°C (порог throttle 70°C)"}},
        {"NVMe PCIe", "Good", 65.0f, {}},
    };
    // A new machine for each row keeps one row's drive settings from leaking into the next.
    for (const Case& c : cases) {
        Machine m;
        m.storage[0].interface = c.interface;
        m.storage[0].health = c.health;
        m.storage[0].temp_celsius = c.temp;
        EXPECT_EQ(titles(m.issues()), c.titles) << c.interface << " " << c.health;
    }
    // Without drives there is nothing to judge, and the rules must not reach for a first element.
    Machine no_drives;
    no_drives.storage.clear();
    EXPECT_TRUE(no_drives.issues().empty());
    Machine overheated;
    overheated.storage[0].temp_celsius = 80.0f;
    EXPECT_EQ(
        overheated.issues()[0].description,
        "NVMe «" + model + "» при " + "80" +
            "°C активно снижает скорость (throttle от 70°C). Прямая причина фризов где CPU и GPU выглядят нормально.");
}

TEST(HardwareIssues, SmallVideoMemory) {
    Machine m;
    m.gpu->vram_mb = 2048;
    m.gpu->vram_tier = "< 4 ГБ";
    auto issues = m.issues();
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].component, "gpu");
    EXPECT_EQ(issues[0].title, "Мало VRAM: " + std::string("2048") + " МБ (" + "< 4 ГБ" + ") — CS2 может не хватать");
    EXPECT_EQ(issues[0].description.rfind("«" + std::string("NVIDIA GeForce RTX 3060") + "» имеет " + "2048", 0), 0u);
    // Zero means the amount is unknown, so it is treated like a missing adapter and not as the
    // smallest possible memory.
    m.gpu->vram_mb = 0;
    EXPECT_TRUE(m.issues().empty());
    m.gpu.reset();
    EXPECT_TRUE(m.issues().empty());
}

TEST(HardwareScore, PenaltiesAndSummaries) {
    // The score and summary are checked through severity alone, so the texts stay empty.
    auto issue = [](Severity s) { return HardwareIssue{s, "cpu", "", "", {"x"}}; };
    std::vector<HardwareIssue> mixed = {issue(Severity::critical), issue(Severity::warning), issue(Severity::warning),
                                        issue(Severity::info)};
    // An info finding costs 3 points, as the 97 below shows, so the critical one and the two
    // warnings take the other 45 of the 48 lost.
    EXPECT_EQ(hardware_score(mixed), 52u);
    // One critical finding decides the summary, and the warnings beside it are not counted in the
    // text.
    EXPECT_EQ(hardware_summary(mixed),
              "1" + std::string(" критических проблем конфигурации железа — производительность значительно снижена"));
    std::vector<HardwareIssue> five(5, issue(Severity::critical));
    // Five critical findings score the same 0 as four: the score stops at zero, where an unsigned
    // subtraction would wrap to a huge number.
    EXPECT_EQ(hardware_score(five), 0u);
    std::vector<HardwareIssue> four(4, issue(Severity::critical));
    EXPECT_EQ(hardware_score(four), 0u);
    std::vector<HardwareIssue> warnings(2, issue(Severity::warning));
    EXPECT_EQ(hardware_summary(warnings), "2" + std::string(" параметров железа работают ниже потенциала"));
    std::vector<HardwareIssue> info = {issue(Severity::info)};
    EXPECT_EQ(hardware_score(info), 97u);
    // Info findings lower the score but leave the summary at its best wording.
    EXPECT_EQ(hardware_summary(info), "Железо настроено оптимально для CS2");
}

}  // namespace
}  // namespace vh::hardware
