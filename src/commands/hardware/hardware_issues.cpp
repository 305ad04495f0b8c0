/*
 * Compares the finished processor, memory, storage and graphics records with fixed limits and
 * turns each hit into a finding with Russian text and a list of remedies. The raise_ functions
 * hold the conditions, while the small builder functions only compose the text and rely on their
 * caller having checked the values. Processor and memory builders share a Facts object with the
 * numbers already formatted; storage and graphics builders take their record or a formatted
 * temperature. The findings list then feeds the score and the one-line summary, which look only at
 * the severities.
 */
#include "commands/hardware/hardware_issues.hpp"

#include <algorithm>
#include <cmath>

#include "commands/hardware/cpu_profile.hpp"
#include "commands/hardware/memory_analysis.hpp"
#include "commands/hardware/text_match.hpp"
#include "commands/hardware/wmi_readers.hpp"

namespace vh::hardware {
namespace {

using std::to_string;

// 15360 MiB, used only when no module could be read; the check with known modules uses 16384. A
// system total of 15900 MiB therefore passes as a 16 GB machine.
constexpr std::uint64_t kSystemTotalOfSixteenGbMb = 15 * 1024;

// The values the texts are built from.
struct Facts {
    // Both records are held by reference, so they must outlive the Facts object. It is a local of
    // raise_hardware_issues, which receives them as parameters.
    const CpuProfile& cpu;
    const RamAnalysis& ram;
    std::string short_name;
    std::string clock;  // current max clock
    std::string boost;  // expected boost
    std::string lag;  // the deficit as a positive number
    std::string ram_gen;  // recommended generation
    std::string ram_mhz;  // recommended clock
    std::string running;
    std::string rated;
    std::string profile;  // "EXPO" or "XMP"
};

Facts facts_of(const CpuProfile& cpu, const RamAnalysis& ram) {
    // Lower-cased for the vendor test at the end: a name with "amd" or "ryzen" gets the label
    // EXPO, any other gets XMP.
    const std::string name = lowered(cpu.model);
    // The deficit is widened to 64 bits before its sign is flipped, because the lowest 32-bit
    // value has no positive counterpart. A deficit of -350 becomes the text "350". When the clock
    // is above the expected boost the text would be negative, but the builders that print it run
    // only for a real shortfall.
    return Facts{cpu,
                 ram,
                 short_cpu_name(cpu.model),
                 to_string(cpu.current_max_clock_mhz),
                 to_string(cpu.expected_boost_mhz),
                 to_string(-std::int64_t(cpu.boost_deficit_mhz)),
                 cpu.recommended_ram_gen,
                 to_string(cpu.recommended_ram_mhz),
                 to_string(ram.running_mhz),
                 to_string(ram.xmp_rated_mhz),
                 contains(name, "amd") || contains(name, "ryzen") ? "EXPO" : "XMP"};
}

// Temperatures print as whole degrees, an exact half going to the even neighbour.
std::string whole_degrees(float celsius) { return to_string(std::int64_t(std::nearbyint(celsius))); }

// Used for a shortfall of more than 300 MHz: 4900 seen against 5300 expected prints a lag of 400.
HardwareIssue boost_far_below(const Facts& f) {
    return {
        Severity::critical,
        "cpu",
        f.short_name + " не поднимается выше " + f.clock + " МГц (ожидается " + f.boost + " МГц)",
        "Максимально наблюдаемая частота " + f.clock + " МГц значительно ниже заявленного boost " + f.boost +
            " МГц (дефицит " + f.lag +
            " МГц). Основные причины: план электропитания «Сбалансированный», C-state ограничения, перегрев с thermal throttle или отключённый PBO в BIOS.",
        {"Установить план электропитания 'Максимальная производительность' или 'AMD Ryzen High Performance'",
         "В BIOS: включить PBO (Precision Boost Overdrive) → Auto или Advanced",
         "В BIOS: проверить Power Limits — PPT/TDC/EDC не должны быть снижены",
         "Проверить температуру CPU — если выше 90°C идёт thermal throttle",
         "Убедиться что кулер соответствует TDP " + f.short_name +
             ": для 7600X нужен минимум 280мм AIO или башенный 200W+",
         "В Windows: Параметры → Система → Питание → Дополнительные параметры → Управление питанием процессора → Минимальное состояние = 100%"}};
}

// The milder band, a shortfall of 151 to 300 MHz: 5100 against 5300 prints 200.
HardwareIssue boost_below(const Facts& f) {
    return {Severity::warning,
            "cpu",
            f.short_name + ": boost ниже нормы на " + f.lag + " МГц (" + f.clock + " вместо " + f.boost + ")",
            "Процессор буcтует до " + f.clock + " МГц, но по спецификации должен достигать " + f.boost +
                " МГц. Небольшое отставание может быть из-за плана питания или температурных ограничений.",
            {"Переключить план электропитания на 'Максимальная производительность'",
             "В BIOS проверить PBO и убедиться что лимиты мощности не занижены",
             "Убедиться что CPU не троттлирует из-за температуры"}};
}

// Raised from the model name alone. It asks the user to check the scheduler setup and doesn't mean
// that a fault was measured.
HardwareIssue dual_ccd_scheduler(const Facts& f) {
    return {
        Severity::warning,
        "cpu",
        f.short_name + " X3D: нужно проверить планировщик V-Cache CCD",
        "Двухчиплетные X3D имеют игровой CCD с 3D V-Cache и второй CCD с более высокой частотой. Если AMD chipset driver, Windows Game Mode или Xbox Game Bar работают некорректно, CS2 может запускаться на неудачном CCD: хуже 1% low, микрофризы и нестабильный input latency.",
        {"Установить актуальный AMD Ryzen Chipset Driver от AMD, не только драйверы с сайта Windows Update",
         "Включить Windows Game Mode и не удалять Xbox Game Bar: для X3D он участвует в игровой классификации процессов",
         "Обновить BIOS/AGESA материнской платы и оставить CPPC / Preferred Cores в Auto",
         "После обновления драйверов перезагрузить ПК и проверить CS2 без ручного affinity/Process Lasso"}};
}

// Covers every X3D processor that is_dual_ccd_x3d doesn't recognise. As an info it costs only 3
// points.
HardwareIssue single_ccd_x3d(const Facts& f) {
    return {
        Severity::info,
        "cpu",
        f.short_name + " X3D: частота не главный показатель",
        "У однокристальных X3D риск ошибки планировщика ниже, но важны температура, стабильный BIOS и правильная память. В CS2 такой CPU может показывать высокий FPS даже при boost ниже обычных Ryzen без 3D V-Cache.",
        {"Обновить BIOS/AGESA и AMD chipset driver",
         "Не использовать агрессивный ручной разгон; PBO Auto и умеренный negative Curve Optimizer только после проверки стабильности",
         "Держать память около " + f.ram_gen + "-" + f.ram_mhz + " в dual-channel"}};
}

// One finding covers both causes, a single channel and a disabled profile, so having both doesn't
// count twice here. The separate findings for each cause can still be raised beside it.
HardwareIssue x3d_memory_setup(const Facts& f) {
    return {
        Severity::warning,
        "compatibility",
        "X3D не компенсирует плохую настройку памяти",
        "3D V-Cache снижает зависимость от задержек RAM, но single-channel, выключенный EXPO/XMP или слишком низкая частота все равно дают просадки 1% low и фризы в CS2.",
        {"Поставить две планки в рекомендованные слоты A2+B2 для dual-channel",
         "В BIOS включить EXPO/XMP и выбрать стабильный профиль, а не максимальную нестабильную частоту",
         "Целевой ориентир для этого CPU: " + f.ram_gen + "-" + f.ram_mhz}};
}

HardwareIssue single_channel(const Facts& f) {
    // Picks the bandwidth figures in the text: about 96 to 48 GB/s for DDR5, and about 57 to 28
    // for any other memory type.
    const bool ddr5 = f.ram.mem_type == "DDR5";
    // front() on an empty list would be undefined, hence the test, although raise_memory_issues
    // returns before this point when there are no modules.
    const std::string slot = f.ram.modules.empty() ? "" : f.ram.modules.front().slot;
    return {
        Severity::critical,
        "ram",
        "Память работает в одноканальном режиме",
        "Обнаружена только 1 планка памяти в слоте «" + slot +
            "». Одноканальный режим вдвое снижает пропускную способность памяти (" + (ddr5 ? "~96" : "~57") +
            " GB/s → ~" + (ddr5 ? "48" : "28") +
            " GB/s), что критично для CS2 и Ryzen (процессоры AMD особенно чувствительны к bandwidth памяти).",
        {"Установить вторую идентичную планку памяти в слот B (обычно это второй слот от CPU — читайте мануал материнской платы)",
         "Для Ryzen 7600X рекомендуемая конфигурация: 2×16 ГБ DDR5-6000 CL36 в слотах A2+B2",
         "Если слоты не подписаны — проверить схему в мануале: обычно для dual channel нужны слоты 2 и 4"}};
}

HardwareIssue xmp_off(const Facts& f) {
    // Unsigned subtraction that needs the rated clock to be the larger one. The caller guarantees
    // a gap of more than 200, so 6000 - 4800 gives 1200 and never wraps.
    const std::string gap = to_string(f.ram.xmp_rated_mhz - f.ram.running_mhz);
    return {
        Severity::critical,
        "ram",
        f.profile + " не включён: память работает на " + f.running + " МГц вместо " + f.rated + " МГц",
        "Планки памяти поддерживают " + f.rated + " МГц, но сейчас работают на стандартных " + f.running +
            " МГц JEDEC (дефицит " + gap + " МГц). Включение " + f.profile +
            " даст прирост ~10–20% производительности в CS2 за счёт роста пропускной способности. Для Ryzen это особенно важно — infinity fabric синхронизируется с памятью.",
        {"Войти в BIOS (Del/F2 при включении) → AI Tweaker / OC / Memory → Включить " + f.profile + " Profile",
         "Выбрать профиль " + f.profile + " " + f.rated +
             " МГц (может быть несколько профилей — выбрать самый быстрый)",
         "Сохранить (F10) и перезагрузить",
         "Проверить в Windows: Win+R → msinfo32 → Оперативная память → убедиться что скорость изменилась",
         "Если система не загружается — в BIOS сбросить на стандартный профиль и попробовать более низкий XMP"}};
}

HardwareIssue ram_below_sweet_spot(const Facts& f) {
    // The size of the gap to the recommended clock. With 6000 recommended and 4800 running it
    // prints 1200.
    const std::string d = to_string(std::int64_t(f.cpu.recommended_ram_mhz) - std::int64_t(f.ram.running_mhz));
    // The CL value for the suggested kit is worked out for the recommended memory, not for the
    // installed modules.
    const std::string cycles =
        to_string(typical_cas_latency(f.cpu.recommended_ram_mhz, f.cpu.recommended_ram_gen == "DDR5"));
    return {
        Severity::warning,
        "compatibility",
        f.short_name + " + память " + f.running + " МГц — недобор " + d + " МГц от рекомендуемого sweet-spot",
        "Для " + f.short_name + " оптимальная скорость памяти — " + f.ram_mhz + " МГц (" + f.ram_gen +
            ") для синхронизации Infinity Fabric 1:1. На " + f.running +
            " МГц латентность выше, пропускная способность ниже. В CS2 это проявляется в микрофризах на открытых картах (Mirage, Inferno).",
        {"Если планки поддерживают " + f.ram_mhz + " МГц — включить XMP/EXPO в BIOS",
         "Для максимальной производительности рекомендуется " + f.ram_gen + " " + f.ram_mhz + " CL" + cycles +
             " (кит 2×16 ГБ)",
         "При апгрейде обратить внимание на QVL (список совместимых планок) своей материнской платы"}};
}

// Only an info, since the installed memory works. The architecture is quoted from the profile, so
// a model outside the table shows "Unknown" there.
HardwareIssue generation_mismatch(const Facts& f) {
    return {Severity::info,
            "compatibility",
            "Платформа " + f.short_name + ": установлена " + f.ram.mem_type + ", рекомендуется " + f.ram_gen,
            f.ram.mem_type + " на платформе " + f.cpu.architecture +
                " — память работает, но не на оптимальной скорости для данного CPU.",
            {"Для максимальной производительности с " + f.short_name + " рекомендуется " + f.ram_gen}};
}

// Depends only on the ratio text in the memory record; the running clock is quoted but not checked
// again.
HardwareIssue fabric_two_to_one(const Facts& f) {
    return {
        Severity::warning,
        "compatibility",
        "Infinity Fabric в режиме 2:1 — повышенная латентность (" + f.running + " МГц)",
        "При " + f.running +
            " МГц Infinity Fabric переходит в режим 2:1 (UCLK != MCLK). Это увеличивает латентность доступа к памяти на 20–40%, что в CS2 выражается в худшем отклике и микрофризах. Для Ryzen AM4 sweet spot — DDR4-3600, для AM5 — DDR5-6000.",
        {"AM4 + DDR4: снизить частоту до 3600 МГц для 1:1 режима (меньше скорость, но ниже латентность)",
         "AM5 + DDR5: 6000 МГц — оптимальный sweet spot для 1:1 Infinity Fabric",
         "Альтернатива: в BIOS вручную задать FCLK = половине MT/s и проверить стабильность"}};
}

HardwareIssue little_ram(const Facts& f) {
    // Whole gigabytes, rounded down: 12288 prints as 12 and a system total of 15200 prints as 14.
    return {
        Severity::warning,
        "ram",
        "Мало оперативной памяти: " + to_string(f.ram.total_mb / 1024) + " ГБ",
        "CS2 с Chrome и Discord в фоне может занимать 12–16 ГБ. При нехватке памяти Windows начинает использовать pagefile на SSD — это гарантированные фризы.",
        {"Для комфортной игры в CS2 с браузером рекомендуется минимум 32 ГБ",
         "Закрывать Chrome и тяжёлые приложения перед игрой",
         "Проверить что память работает в dual-channel (2 планки по 8 ГБ лучше чем 1 планка 16 ГБ)"}};
}

// A hard disk as the system drive is critical and costs 25 points, against 3 for the SATA SSD
// finding below.
HardwareIssue system_on_hdd(const StorageDevice& drive) {
    return {
        Severity::critical,
        "storage",
        "CS2 установлен на HDD — гарантированные стартеры и долгая загрузка",
        "Жёсткий диск «" + drive.model +
            "» имеет скорость ~100–150 MB/s против 3000–7000 MB/s у NVMe. Загрузка карт будет занимать 30–90 секунд, стартеры (фризы в начале раунда) неизбежны. Также HDD создаёт шум поиска головок во время стриминга текстур.",
        {"Перенести CS2 на SSD — минимум SATA SSD (500+ MB/s), рекомендуется NVMe PCIe 3.0/4.0",
         "Samsung 980 Pro / WD Black SN850X / Kingston Fury Renegade — оптимальный выбор",
         "Минимальный размер для CS2: 256 ГБ (игра занимает ~30 ГБ, нужен запас)"}};
}

HardwareIssue system_on_sata_ssd(const StorageDevice& drive) {
    return {
        Severity::info,
        "storage",
        "SATA SSD «" + drive.model + "» — хорошо, NVMe даст заметный прирост",
        "SATA SSD (~500 MB/s) достаточен для CS2, но NVMe PCIe 4.0 (~7000 MB/s) устранит стартеры полностью и ускорит загрузку карт в 5–10×.",
        {"Если есть свободный M.2 PCIe слот — рассмотреть переход на NVMe",
         "CS2 заметно выигрывает от быстрого SSD при загрузке карт и компиляции шейдеров"}};
}

// Can appear together with the drive-type and temperature findings for the same drive, as it
// depends only on the health text.
HardwareIssue smart_failing(const StorageDevice& drive) {
    return {
        Severity::critical,
        "storage",
        "SMART предупреждение: накопитель «" + drive.model + "» может выйти из строя",
        "Атрибуты SMART указывают на приближающийся отказ диска. Немедленно сделайте резервную копию данных.",
        {"Сделать резервную копию всех важных данных прямо сейчас",
         "Запустить CrystalDiskInfo для детального анализа SMART атрибутов", "Заменить накопитель в ближайшее время"}};
}

// Takes the temperature already formatted, so the title and the description show the same whole
// number.
HardwareIssue drive_overheating(const StorageDevice& drive, const std::string& degrees) {
    return {
        Severity::critical,
        "storage",
        "Критический перегрев NVMe: " + degrees + "°C",
        "NVMe «" + drive.model + "» при " + degrees +
            "°C активно снижает скорость (throttle от 70°C). Прямая причина фризов где CPU и GPU выглядят нормально.",
        {"Установить алюминиевый радиатор на M.2 слот (200–500₽, -15°C)",
         "Направить поток воздуха корпусного вентилятора на M.2",
         "Убедиться что видеокарта не перекрывает вентиляцию M.2"}};
}

// Needs no drive record, because its text names only the temperature.
HardwareIssue drive_warm(const std::string& degrees) {
    return {Severity::warning,
            "storage",
            "Повышенная температура NVMe: " + degrees + "°C (порог throttle 70°C)",
            "При длительной нагрузке температура может вырасти до порога throttle.",
            {"Рассмотреть радиатор на M.2 слот", "Улучшить обдув внутри корпуса"}};
}

// The memory class in the title comes from vram_tier_for, so 2048 MB is shown with "< 4 ГБ".
HardwareIssue little_vram(const GpuProfile& gpu) {
    const std::string vram = to_string(gpu.vram_mb);
    return {
        Severity::warning,
        "gpu",
        "Мало VRAM: " + vram + " МБ (" + gpu.vram_tier + ") — CS2 может не хватать",
        "«" + gpu.model + "» имеет " + vram +
            " МБ VRAM. CS2 при высоких настройках может занимать 3–5 ГБ VRAM. При нехватке видеопамяти игра начнёт выгружать текстуры в RAM → статтеры и подгрузки.",
        {"Снизить качество текстур в CS2: Настройки → Видео → Качество текстур → Низкое",
         "Закрыть браузер и другие GPU-нагруженные приложения перед игрой",
         "При следующем апгрейде GPU — минимум 8 ГБ VRAM для комфортной игры"}};
}

void raise_cpu_issues(const Facts& f, std::vector<HardwareIssue>& out) {
    const CpuProfile& cpu = f.cpu;
    // The limits are strict: -301 is critical, -300 is a warning and -150 raises nothing. An
    // expected boost of 0 means there's no table value to compare with, so both branches are
    // closed.
    if (cpu.expected_boost_mhz != 0 && cpu.boost_deficit_mhz < -300) out.push_back(boost_far_below(f));
    else if (cpu.expected_boost_mhz != 0 && cpu.boost_deficit_mhz < -150) out.push_back(boost_below(f));
    // Independent of the boost check above, so an X3D processor with a low clock gets two
    // findings. Each X3D processor gets exactly one of these two.
    if (cpu.is_x3d && is_dual_ccd_x3d(cpu.model)) out.push_back(dual_ccd_scheduler(f));
    else if (cpu.is_x3d) out.push_back(single_ccd_x3d(f));
}

// Apart from the case without modules, the conditions don't exclude one another. A single 8192 MB
// module with its profile off can raise the single-channel, profile and low-memory findings at
// once.
void raise_memory_issues(const Facts& f, std::vector<HardwareIssue>& out) {
    const CpuProfile& cpu = f.cpu;
    const RamAnalysis& ram = f.ram;
    // Without a readable module only the system's total is known: no finding on clocks, channels or
    // timings. That total lacks what firmware and graphics reserve, so 16 GB of modules may read as 15.x.
    if (ram.modules.empty()) {
        // A total of 0 means the size isn't known, so it isn't reported as too little.
        if (ram.total_mb != 0 && ram.total_mb < kSystemTotalOfSixteenGbMb) out.push_back(little_ram(f));
        return;
    }
    // Either cause is enough, but only for X3D processors.
    if (cpu.is_x3d && (ram.channel_mode == "Single" || !ram.xmp_enabled)) out.push_back(x3d_memory_setup(f));
    // A single module below 8192 MB is left to the low-memory finding at the end, where the advice
    // is about capacity.
    if (ram.channel_mode == "Single" && ram.total_mb >= 8192) out.push_back(single_channel(f));
    // Widened to 64 bits so that adding 200 can't wrap. At 4800 running, a rated clock of 5000
    // raises nothing and 5200 does. The gap computed in xmp_off relies on this test.
    if (!ram.xmp_enabled && std::uint64_t(ram.xmp_rated_mhz) > std::uint64_t(ram.running_mhz) + 200)
        out.push_back(xmp_off(f));
    // A clock of 0 means unknown on either side. The signed difference lets memory faster than the
    // target come out negative and pass. Against 6000, running at 5200 is 800 short and passes,
    // while 4800 is 1200 short and is reported.
    if (cpu.recommended_ram_mhz != 0 && ram.running_mhz != 0 &&
        std::int64_t(cpu.recommended_ram_mhz) - std::int64_t(ram.running_mhz) >= 801)
        out.push_back(ram_below_sweet_spot(f));
    // Compared as exact text. An empty or "Unknown" type on the installed side would otherwise
    // always look like a mismatch.
    if (cpu.recommended_ram_gen != "Unknown" && !ram.mem_type.empty() && ram.mem_type != "Unknown" &&
        ram.mem_type != cpu.recommended_ram_gen)
        out.push_back(generation_mismatch(f));
    if (contains(ram.fabric_ratio, "2:1")) out.push_back(fabric_two_to_one(f));
    // Two modules of 8192 MB add up to exactly 16384 and pass.
    if (ram.total_mb < 16384) out.push_back(little_ram(f));
}

// Looks at one device only, the first one marked as the system drive. Other drives raise nothing,
// even when they're hot or failing.
void raise_storage_issues(const std::vector<StorageDevice>& storage, std::vector<HardwareIssue>& out) {
    auto system =
        std::find_if(storage.begin(), storage.end(), [](const StorageDevice& d) { return d.is_system_drive; });
    // Without a marked system drive there's nothing to judge, and the iterator must not be
    // dereferenced.
    if (system == storage.end()) return;
    // The interface is compared as exact text, and any value other than these two raises no
    // drive-type finding. The health and temperature checks below run whatever the type.
    if (system->interface == "HDD") out.push_back(system_on_hdd(*system));
    else if (system->interface == "SATA SSD") out.push_back(system_on_sata_ssd(*system));
    if (system->health == "Critical") out.push_back(smart_failing(*system));
    // The raw reading is compared and rounding happens only for the text, so 75.4 counts as
    // overheating although it prints as 75. Exactly 75 gives the milder warning and exactly 65
    // gives none.
    if (system->temp_celsius && *system->temp_celsius > 75.0f)
        out.push_back(drive_overheating(*system, whole_degrees(*system->temp_celsius)));
    else if (system->temp_celsius && *system->temp_celsius > 65.0f)
        out.push_back(drive_warm(whole_degrees(*system->temp_celsius)));
}

// Shared by the score and the summary, so both count severities in the same way.
std::size_t count(const std::vector<HardwareIssue>& issues, Severity severity) {
    return std::size_t(
        std::count_if(issues.begin(), issues.end(), [&](const HardwareIssue& i) { return i.severity == severity; }));
}

}  // namespace

// The order of the calls is the order of the returned list: processor, memory and compatibility,
// storage, graphics. The list isn't sorted by severity, so a critical drive finding can stand
// behind an info about the processor.
std::vector<HardwareIssue> raise_hardware_issues(const CpuProfile& cpu, const RamAnalysis& ram,
                                                 const std::vector<StorageDevice>& storage,
                                                 const std::optional<GpuProfile>& gpu) {
    const Facts facts = facts_of(cpu, ram);
    std::vector<HardwareIssue> issues;
    raise_cpu_issues(facts, issues);
    raise_memory_issues(facts, issues);
    raise_storage_issues(storage, issues);
    // The lower limit leaves out 0, which means unknown size. The upper limit agrees with
    // vram_tier_for, whose lowest class ends at 4095. No finding is raised when there's no
    // adapter.
    if (gpu && gpu->vram_mb >= 1 && gpu->vram_mb <= 4095) issues.push_back(little_vram(*gpu));
    return issues;
}

std::uint32_t hardware_score(const std::vector<HardwareIssue>& issues) {
    // Two critical findings, one warning and two infos cost 50 + 10 + 6 = 66, which leaves a score
    // of 34.
    const std::uint64_t penalty = 25 * count(issues, Severity::critical) + 10 * count(issues, Severity::warning) +
                                  3 * count(issues, Severity::info);
    // The penalty is unsigned, so a plain subtraction would wrap above 100. Five critical findings
    // make 125 and give 0, and exactly 100 gives 0 as well.
    return penalty > 100 ? 0 : std::uint32_t(100 - penalty);
}

// Reports only the worst level that is present: with one critical finding and three warnings the
// text mentions just the 1.
std::string hardware_summary(const std::vector<HardwareIssue>& issues) {
    if (const std::size_t critical = count(issues, Severity::critical))
        return to_string(critical) +
               " критических проблем конфигурации железа — производительность значительно снижена";
    if (const std::size_t warnings = count(issues, Severity::warning))
        return to_string(warnings) + " параметров железа работают ниже потенциала";
    // Also reached when the list holds only info findings, so this text can go with a score below
    // 100.
    return "Железо настроено оптимально для CS2";
}

}  // namespace vh::hardware
