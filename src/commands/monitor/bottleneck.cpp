/*
 * Reduces one sample to a single verdict with texts ready for display. Absent GPU readings are
 * first replaced by fixed numbers, then an if/else chain picks the verdict, and its order is the
 * priority: CPU heat, GPU heat, video memory, main memory, CPU load, GPU load, balanced. The first
 * match fills the report, so a later condition that also holds goes unmentioned. Thresholds lie
 * well above the floors used for severity, so a verdict starts at about 0.4 or 0.5 rather than
 * near 0.
 */
#include "commands/monitor/bottleneck.hpp"

#include <algorithm>

#include "commands/monitor/whole_number.hpp"

namespace vh::monitor {

namespace {

// Shared by the thermal_gpu and gpu verdicts, since both call for less work on the graphics card.
// The braces fill cvar, current_hint, recommended_value and reason in that order.
std::vector<CvarRecommendation> graphics_hints() {
    return {
        {"mat_antialias", "Сглаживание MSAA", "0", "MSAA очень дорогое, FXAA достаточно"},
        {"r_shadowrendertotexture", "Качество теней", "0", "Наибольший прирост FPS от одной настройки"},
        {"mat_picmip", "Качество текстур", "1", "Средние текстуры почти не влияют на визуал"},
    };
}

// Strength of a verdict: (value - floor) / span, at most 1.
float strength(float value, float floor, float span) { return std::min((value - floor) / span, 1.0f); }

}  // namespace

BottleneckReport analyze_bottleneck(const RealtimeStats& s) {
    const float cpu = s.cpu_usage_percent;
    const float ram = s.ram_usage_percent;
    // A missing GPU load counts as 0. That rules out the gpu verdict and meets the "below 60" half
    // of the cpu test.
    const float gpu = s.gpu_usage_percent.value_or(0.0f);
    const std::uint64_t vram_used = s.gpu_vram_used_mb.value_or(0);
    // With no reported total, 8192 MB is assumed: 7600 MB in use then gives about 92.8 % and a
    // vram verdict. A missing used figure gives 0 %.
    const std::uint64_t vram_total = s.gpu_vram_total_mb.value_or(8192);
    // A total of 0 is caught here because floating-point division would yield infinity for a
    // nonzero use, and infinity passes the 90 % test.
    const float vram = vram_total == 0 ? 0.0f : float(vram_used) / float(vram_total) * 100.0f;
    // The subtraction is unsigned, so a used figure above the total would wrap to a huge number;
    // it gives 0 free instead.
    const std::uint64_t ram_free = s.ram_total_mb > s.ram_used_mb ? s.ram_total_mb - s.ram_used_mb : 0;
    // The smallest multiple of 8 above the whole gigabytes of memory.
    const std::uint64_t upgrade_gb = ((s.ram_total_mb >> 10) + 8) & ~std::uint64_t(7);

    BottleneckReport r;
    // Heat comes before load because a throttled chip can look merely busy: at 95 °C and 90 % load
    // the verdict is thermal_cpu, not cpu. An absent sensor skips the branch, and so does a
    // reading of exactly 90.
    if (s.cpu_temp_celsius && *s.cpu_temp_celsius > 90.0f) {
        const float t = *s.cpu_temp_celsius;
        r.bottleneck = BottleneckKind::thermal_cpu;
        // At 95 °C this is (95 - 80) / 20 = 0.75; from 100 °C up it stays at 1.
        r.severity = strength(t, 80.0f, 20.0f);
        r.title = "Перегрев процессора";
        r.description = "Температура CPU " + whole(t) +
                        "°C — процессор снижает частоту для защиты. Производительность резко упала.";
        r.recommendations = {"Продуть кулер от пыли", "Заменить термопасту (если более 2 лет)",
                             "Улучшить вентиляцию корпуса", "Проверить крепление кулера"};
    } else if (s.gpu_temp_celsius && *s.gpu_temp_celsius > 85.0f) {
        const float t = *s.gpu_temp_celsius;
        r.bottleneck = BottleneckKind::thermal_gpu;
        // The wider span makes this climb more slowly than the CPU version: 90 °C gives 15 / 25 =
        // 0.6, and 1 is reached at 100 °C.
        r.severity = strength(t, 75.0f, 25.0f);
        r.title = "Перегрев видеокарты";
        r.description = "Температура GPU " + whole(t) +
                        "°C — карта снижает частоты. Почистите кулер и задайте кривую вентиляторов.";
        r.recommendations = {"Почистить радиатор и вентиляторы GPU", "Настроить кривую вентиляторов в MSI Afterburner",
                             "Улучшить вентиляцию корпуса"};
        r.cs2_settings = graphics_hints();
    } else if (vram > 90.0f) {
        r.bottleneck = BottleneckKind::vram;
        r.severity = strength(vram, 80.0f, 20.0f);
        r.title = "Нехватка видеопамяти (VRAM)";
        r.description = "VRAM заполнена на " + whole(vram) + "% (" + std::to_string(vram_used) + " МБ / " +
                        std::to_string(vram_total) + " МБ). CS2 выгружает текстуры в ОЗУ — фризы неизбежны.";
        r.recommendations = {"Снизить качество текстур в настройках CS2",
                             "Закрыть Chrome/Discord (аппаратное ускорение ест VRAM)",
                             "Уменьшить разрешение или перейти на 4:3"};
        r.cs2_settings = {{"mat_picmip", "Качество текстур", "1", "Снижает использование VRAM на 30-40%"}};
    } else if (ram > 85.0f) {
        r.bottleneck = BottleneckKind::ram;
        // Memory at 95 % gives 20 / 25 = 0.8; full strength needs 100 %.
        r.severity = strength(ram, 75.0f, 25.0f);
        r.title = "Нехватка оперативной памяти";
        r.description = "ОЗУ заполнена на " + whole(ram) + "% (свободно " + std::to_string(ram_free) +
                        " МБ). Windows использует файл подкачки — это вызывает фризы и микролаги.";
        // The advised size follows from the total: 12288 MB is 12 GB, and 12 + 8 = 20 rounds down
        // to 16; 16384 MB leads to 24.
        r.recommendations = {"Закрыть браузерные вкладки (Chrome/Edge съедают сотни МБ каждая)",
                             "Закрыть Discord, Teams, Spotify во время игры",
                             "Отключить автозапуск ненужных программ (msconfig → Автозагрузка)",
                             "Рассмотреть апгрейд до " + std::to_string(upgrade_gb) + " ГБ ОЗУ"};
        r.cs2_settings = {
            {"cl_forcepreload", "Предзагрузка ресурсов", "0", "При нехватке RAM предзагрузка ухудшает ситуацию"}};
    } else if (gpu < 60.0f && cpu > 85.0f) {
        // Both halves of the test are needed to blame the processor: it is busy while the card
        // waits. CPU 95 % beside GPU 70 % matches neither load verdict and ends as balanced.
        r.bottleneck = BottleneckKind::cpu;
        r.severity = strength(cpu, 70.0f, 30.0f);
        r.title = "Узкое горлышко: Процессор";
        r.description = "CPU " + whole(cpu) + "% при GPU " + whole(gpu) +
                        "%. Процессор не успевает обрабатывать кадры — FPS ограничен ЦП, а не видеокартой.";
        r.recommendations = {"Закрыть браузер, Discord, фоновые программы",
                             "Снизить качество теней (самая CPU-тяжёлая настройка)",
                             "Отключить Xbox Game Bar и оверлеи (GeForce Experience, Discord)",
                             "Установить план электропитания «Максимальная производительность»",
                             "Проверить температуру CPU — возможен троттлинг"};
        r.cs2_settings = {{"r_shadowrendertotexture", "Качество теней", "0", "Тени — главная CPU-нагрузка в CS2"},
                          {"fps_max", "Ограничение FPS", "0", "Снятие ограничения позволяет CPU работать равномернее"}};
    } else if (gpu > 90.0f) {
        // CPU load plays no part here, so CPU 99 % with GPU 95 % is still a gpu verdict.
        r.bottleneck = BottleneckKind::gpu;
        r.severity = strength(gpu, 80.0f, 20.0f);
        r.title = "Узкое горлышко: Видеокарта";
        r.description = "GPU " + whole(gpu) + "% при CPU " + whole(cpu) +
                        "%. Видеокарта нагружена полностью — для повышения FPS нужно снижать графические настройки.";
        r.recommendations = {"Снизить разрешение или использовать 4:3 Stretched", "Отключить MSAA сглаживание",
                             "Снизить качество теней и текстур", "Отключить аппаратное ускорение в Discord и браузере"};
        r.cs2_settings = graphics_hints();
    } else {
        // Means that no threshold was crossed. Absent sensors lead here too, as they cannot
        // trigger their own branches.
        r.bottleneck = BottleneckKind::balanced;
        r.severity = 0.0f;
        r.title = "Система сбалансирована";
        r.description = "CPU: " + whole(cpu) + "%, GPU: " + whole(gpu) + "%, RAM: " + whole(ram) +
                        "%. Критических узких мест не обнаружено.";
        r.recommendations = {"Закройте фоновые приложения для стабильности FPS",
                             "Включите XMP/EXPO в BIOS для разгона памяти",
                             "Используйте игровой режим Windows для приоритизации CS2"};
        r.cs2_settings = {{"fps_max", "Ограничение FPS", "0", "Снятие лимита даёт максимальный отклик"}};
    }
    return r;
}

}  // namespace vh::monitor
