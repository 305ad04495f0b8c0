/*
 * Checks one sample and a process list against twelve rule groups and collects the findings as
 * ready-made Russian texts. find_issues calls the groups one after another on a shared output
 * vector, so the call order becomes the order of the report. A group appends its own finding and
 * does not look at what earlier groups wrote, which means one cause can show up in several of
 * them. Where a group has tiers, the highest threshold is tested first, so a reading gets one
 * severity.
 */
#include "commands/monitor/deep_analysis.hpp"

#include "commands/monitor/keyword_match.hpp"
#include "commands/monitor/whole_number.hpp"

namespace vh::monitor {

namespace {

using std::to_string;

// Takes its arguments by value and moves them into the record, so freshly built strings and lists
// are handed on without another copy. The braces rely on the field order of AnalysisIssue.
AnalysisIssue issue(std::string severity, std::string category, std::string title, std::string description,
                    std::vector<std::string> fixes) {
    return {std::move(severity), std::move(category), std::move(title), std::move(description), std::move(fixes)};
}

// Three bands with strict lower bounds: above 95 °C is critical, above 85 a warning, above 75 an
// info. A reading of exactly 85 is therefore an info, and 75 or less adds nothing.
void processor_temperature(const RealtimeStats& s, std::vector<AnalysisIssue>& out) {
    // A missing sensor ends the rule without a finding, so the report does not tell the reader
    // that the temperature is unknown.
    if (!s.cpu_temp_celsius) return;
    const float t = *s.cpu_temp_celsius;
    // This test has to come first: 97 °C satisfies all three conditions and would be reported as a
    // mere info if the order were reversed.
    if (t > 95.0f) {
        out.push_back(issue(
            "critical", "thermal", "Критический перегрев CPU: " + whole(t) + "°C",
            "Температура процессора " + whole(t) +
                "°C — Ryzen 5 7600X агрессивно снижает частоту (TJ Max ~95°C). Во время игры возможны зависания и BSOD.",
            {"Немедленно улучшить охлаждение — минимум 240мм AIO или мощный башенный кулер",
             "Проверить нанесение термопасты — заменить жидким металлом или качественной пастой (NT-H1, MX-4)",
             "Проверить крепление кулера — прижим должен быть равномерным",
             "Включить PBO Eco Mode в BIOS для снижения TDP при сохранении производительности",
             "Улучшить воздушный поток корпуса (фронтальные 3×120мм на вдув)"}));
    } else if (t > 85.0f) {
        out.push_back(issue(
            "warning", "thermal", "Высокая температура CPU: " + whole(t) + "°C",
            "Температура CPU " + whole(t) +
                "°C близка к пределу Ryzen 5 7600X (95°C). Возможен периодический троттлинг при пиковой нагрузке.",
            {"Заменить термопасту (рекомендуется каждые 2–3 года)",
             "Настроить кривую вентиляторов в BIOS — добавить оборотов при 75°C+",
             "Проверить чистоту радиатора кулера от пыли",
             "В BIOS: включить PBO с лимитом EDC/TDC для более предсказуемого теплопакета"}));
    } else if (t > 75.0f) {
        out.push_back(issue(
            "info", "thermal", "Температура CPU: " + whole(t) + "°C — в норме, но есть запас для улучшения",
            "Текущая температура приемлема для Ryzen 5 7600X. При длительных игровых сессиях следите за показателями.",
            {"Настроить кривую вентиляторов для лучшего баланса шум/охлаждение"}));
    }
}

// Works like the processor rule but with two bands and lower limits: above 87 °C is critical,
// above 80 a warning. There is no info band, so 78 °C passes silently here while the same reading
// on the CPU is mentioned.
void graphics_temperature(const RealtimeStats& s, std::vector<AnalysisIssue>& out) {
    if (!s.gpu_temp_celsius) return;
    const float t = *s.gpu_temp_celsius;
    if (t > 87.0f) {
        out.push_back(issue("critical", "thermal", "Критический перегрев GPU: " + whole(t) + "°C",
                            "RTX 5070 при " + whole(t) +
                                "°C — карта снижает частоты (TJ Max ~89°C). FPS резко падает, возможны артефакты.",
                            {"Почистить вентиляторы и радиатор видеокарты от пыли",
                             "В MSI Afterburner задать агрессивную кривую вентиляторов (100% при 85°C)",
                             "Проверить наличие пылевых фильтров и их состояние",
                             "Переклеить термопрокладки на VRM и памяти (если карте более 3 лет)",
                             "Обеспечить вывод горячего воздуха из корпуса — задняя и верхняя решётки"}));
    } else if (t > 80.0f) {
        out.push_back(
            issue("warning", "thermal", "Высокая температура GPU: " + whole(t) + "°C",
                  "RTX 5070 при " + whole(t) + "°C. Тротлинг пока не начался, но при длительной нагрузке возможен.",
                  {"Почистить вентиляторы GPU от пыли", "Скорректировать кривую вентиляторов в MSI Afterburner",
                   "Добавить вытяжные вентиляторы в корпус"}));
    }
}

// Judges the share of video memory in use, not the amount left. On a card with 12288 MB, 11000 MB
// in use is about 89.5 % and a warning, while 11100 MB is about 90.3 % and critical.
void video_memory(const RealtimeStats& s, std::vector<AnalysisIssue>& out) {
    const std::uint64_t used = s.gpu_vram_used_mb.value_or(0);
    // When both figures are absent the share becomes 0 of 1, which is 0 % and adds no finding.
    const std::uint64_t total = s.gpu_vram_total_mb.value_or(1);
    // A reported total of 0 says nothing about the card: no finding.
    if (total == 0) return;
    const float v = float(used) / float(total) * 100.0f;
    // Both titles use this text, while the thresholds compare the unrounded v. The tier therefore
    // does not depend on how the number is printed.
    const std::string amounts = whole(v);
    if (v > 90.0f) {
        out.push_back(issue(
            "critical", "vram",
            "Критическое заполнение VRAM: " + amounts + "% (" + to_string(used) + " МБ / " + to_string(total) + " МБ)",
            "VRAM RTX 5070 почти переполнена. CS2 выгружает текстуры в ОЗУ — гарантированы фризы при перезарядке оружия и переходе на другую карту.",
            {"Снизить качество текстур до Medium в настройках CS2",
             "Отключить аппаратное ускорение в Chrome: Настройки → Система → выключить 'Использовать аппаратное ускорение'",
             "Отключить аппаратное ускорение в Discord: Параметры → Голос и видео → выключить 'Аппаратное ускорение'",
             "Закрыть лишние браузерные вкладки перед запуском игры"}));
    } else if (v > 75.0f) {
        out.push_back(issue(
            "warning", "vram",
            "Высокое использование VRAM: " + amounts + "% (" + to_string(used) + " МБ / " + to_string(total) + " МБ)",
            "VRAM заполнена более чем на 75%. При длительной игровой сессии или добавлении нагрузки возможны фризы.",
            {"Закрыть Chrome и Discord перед игрой — освобождает 500–2000 МБ VRAM",
             "Следить за использованием VRAM в MSI Afterburner во время игры"}));
    }
}

// The tier comes from the percentage in the sample; the megabyte figures feed only the texts and
// the upgrade advice. The two are not checked against each other, so whoever fills the sample must
// keep them consistent.
void main_memory(const RealtimeStats& s, std::vector<AnalysisIssue>& out) {
    const float r = s.ram_usage_percent;
    // Guards the unsigned subtraction: a used figure equal to or above the total gives 0 free
    // instead of a wrapped number.
    const std::uint64_t free_mb = s.ram_total_mb > s.ram_used_mb ? s.ram_total_mb - s.ram_used_mb : 0;
    if (r > 88.0f) {
        // Below 16384 MB the advice names 32 GB; from 16384 MB up it says 32+, so 8192 MB yields
        // "32" and 32768 MB yields "32+".
        const std::string advised_gb = s.ram_total_mb < 16384 ? "32" : "32+";
        out.push_back(issue(
            "critical", "ram", "Критическая нехватка ОЗУ: свободно " + to_string(free_mb) + " МБ",
            "Использовано " + whole(r) + "% ОЗУ (" + to_string(s.ram_used_mb) + " МБ / " + to_string(s.ram_total_mb) +
                " МБ). Windows активно использует файл подкачки. Фризы в игре 100–500мс — прямое следствие этой проблемы.",
            {"Закрыть Chrome (каждая вкладка ~100–300 МБ RAM)", "Отключить Teams и Slack во время игры",
             "Рассмотреть апгрейд ОЗУ: для системы Ryzen 5 7600X + RTX 5070 рекомендуется " + advised_gb +
                 " ГБ DDR5-6000 в dual-channel",
             "Включить XMP/EXPO в BIOS — правильная скорость памяти критична для Ryzen (IMC нагружен меньше)",
             "Отключить автозапуск ненужных программ: Win+R → msconfig → Автозагрузка"}));
    } else if (r > 75.0f) {
        out.push_back(issue(
            "warning", "ram", "Высокое использование ОЗУ: " + whole(r) + "%",
            "Оперативная память заполнена более чем на 75%. При открытии новых приложений или смене карты возможны микрофризы.",
            {"Закрыть ненужные приложения перед игрой",
             "Убедитесь что XMP/EXPO включён в BIOS (важно для Ryzen 5 7600X)"}));
    }
}

// The parameter g is the GPU load with an absent reading already replaced by 0. Above 90 % CPU the
// load alone decides and g merely appears in the text. Between 75 and 90 % the card must also be
// under 50 %: CPU 80 % with GPU 40 % is a warning, with GPU 60 % nothing.
void processor_load(const RealtimeStats& s, float g, std::vector<AnalysisIssue>& out) {
    const float c = s.cpu_usage_percent;
    if (c > 90.0f) {
        out.push_back(issue(
            "critical", "cpu", "Критическая нагрузка CPU: " + whole(c) + "%",
            "Ryzen 5 7600X загружен на " + whole(c) + "%. При GPU " + whole(g) +
                "% это означает CPU-bottleneck: кадры в очереди на рендер накапливаются, задержка ввода резко растёт.",
            {"Закрыть все браузеры, Discord, Steam overlay",
             "В CS2: снизить качество теней до Minimum (самая CPU-тяжёлая настройка)",
             "Отключить Xbox Game Bar: Параметры Windows → Игры → Xbox Game Bar → выкл.",
             "Отключить оверлей GeForce Experience (добавляет 2–5% нагрузки CPU)",
             "Установить план электропитания 'Максимальная производительность' или 'AMD Ryzen Balanced'",
             "Проверить нет ли процессов Windows Update/Defender в фоне"}));
    } else if (c > 75.0f && g < 50.0f) {
        // An absent GPU reading arrives as 0 and so counts as an idle card here, which lets a CPU
        // load of 80 % alone raise this warning.
        out.push_back(issue(
            "warning", "cpu", "CPU-ограничение: CPU " + whole(c) + "% при GPU " + whole(g) + "%",
            "Процессор явно опережает видеокарту по нагрузке — возможный CPU bottleneck. Часть кадров ограничена скоростью обработки CPU.",
            {"Закрыть фоновые приложения — особенно браузер и Discord", "Снизить качество теней в CS2",
             "Проверить температуру CPU — возможен тепловой троттлинг"}));
    }
}

// Looks for a card that hardly works while the processor does, as happens when a game runs on
// another graphics chip.
void idle_graphics(const RealtimeStats& s, float g, std::vector<AnalysisIssue>& out) {
    // The optional is tested again because g cannot tell a measured 0 from a missing reading;
    // without that test, a machine with no GPU reading would get this warning whenever its CPU
    // load passed 30 %.
    if (s.gpu_usage_percent && s.cpu_usage_percent > 30.0f && g < 5.0f)
        out.push_back(issue(
            "warning", "gpu", "GPU показывает 0% нагрузки — возможна проблема с определением",
            "При значительной нагрузке CPU видеокарта показывает почти нулевую загрузку. Это может быть ошибкой мониторинга или игра запускается на интегрированной графике Ryzen.",
            {"Убедитесь что CS2 запускается на RTX 5070: ПКМ на cs2.exe → Запустить с графическим процессором → NVIDIA",
             "Проверить в BIOS: Render Standby или отключить iGPU если не нужна",
             "Обновить драйверы NVIDIA с официального сайта (не через GeForce Experience)",
             "В настройках Windows: Параметры → Система → Экран → Графика → cs2.exe → Высокая производительность"}));
}

// The advice lines for one interfering process; `name` is quoted as passed in.
void add_process_fixes(const std::string& name, std::vector<std::string>& fixes) {
    // Used for matching alone, so the advice can quote the process name as it was given. The
    // keywords below are written in lower case to fit it.
    const std::string lower = lower_for_keywords(name);
    // Finds the keyword anywhere in the name, so an extension or a suffix does not matter: "obs"
    // is found in "obs64.exe". A short keyword matches more names, which is worth weighing before
    // adding one.
    auto has = [&](std::string_view keyword) { return lower.find(keyword) != std::string::npos; };
    // The first matching branch decides, so one process receives one set of advice even if its
    // name contains several keywords.
    if (has("chrome") || has("msedge")) {
        fixes.push_back("Закрыть " + name + " перед игрой или отключить аппаратное ускорение");
        fixes.push_back("Chrome: Настройки → Дополнительные → Система → 'Использовать аппаратное ускорение' → выкл.");
    } else if (has("discord")) {
        fixes.push_back("Discord: Параметры → Голос и видео → Аппаратное ускорение → выкл.");
        fixes.push_back("Или используйте браузерную версию Discord вместо приложения");
    } else if (has("msmpeng") || has("antimalware")) {
        // The advice here is an exclusion for the game folder rather than closing the process,
        // unlike the browser and fallback branches.
        fixes.push_back("Добавить папку CS2 в исключения Windows Defender");
        fixes.push_back("Win+R → windowsdefender: → Защита от вирусов → Управление настройками → Исключения");
    } else if (has("obs")) {
        fixes.push_back("OBS активен — трансляция/запись нагружает CPU/GPU. Используйте NVENC encoder вместо x264.");
    } else if (has("teams")) {
        fixes.push_back("Закрыть " + name + " во время игры — потребляет 200-500 МБ RAM и CPU постоянно");
    } else {
        // Thanks to this fallback a flagged process with an unfamiliar name still contributes a
        // line, so an issue built from found processes has at least one fix.
        fixes.push_back("Закрыть " + name + " перед запуском CS2");
    }
}

// Merges the flagged processes into one issue: a first pass selects them and sums their CPU share,
// a second builds the listing and the advice. Both follow the order of the incoming list.
void interfering_processes(const std::vector<ProcessInfo>& processes, std::vector<AnalysisIssue>& out) {
    // Holds pointers into the caller's vector to avoid copying records. They stay valid because
    // the vector is const here and outlives the call.
    std::vector<const ProcessInfo*> found;
    float share = 0.0f;
    for (const ProcessInfo& p : processes) {
        // Written as a negated "greater than" so that a NaN share is rejected as well; "less than
        // or equal" would let it through and spoil the sum. A process at exactly 1 % is also left
        // out.
        if (!p.is_known_interferer || !(p.cpu_pct > 1.0f)) continue;
        found.push_back(&p);
        share += p.cpu_pct;
    }
    if (found.empty()) return;
    std::string listing;
    std::vector<std::string> fixes;
    for (const ProcessInfo* p : found) {
        if (!listing.empty()) listing += ", ";
        listing += p->name + " (" + whole(p->cpu_pct) + "% CPU, " + to_string(p->ram_mb) + " МБ)";
        add_process_fixes(p->name, fixes);
    }
    // Either many small processes or a large total raises the severity. Four at 1.5 % each make a
    // warning although they sum to 6 %; three at 6 % each sum to 18 % and stay an info; a single
    // one at 21 % is a warning.
    const bool heavy = found.size() >= 4 || share > 20.0f;
    // The fixes list is moved into the issue and must not be read after this call.
    out.push_back(issue(heavy ? "warning" : "info", "process",
                        to_string(found.size()) + " мешающих процесса отнимают " + whole(share) + "% CPU",
                        "Обнаружены процессы конкурирующие с CS2 за ресурсы: " + listing, std::move(fixes)));
}

// Reports high total load that the listed processes do not explain. It relies on the list being
// sorted by CPU share, busiest first, because it looks at the first three entries and does not
// search for the largest.
void load_without_culprit(const RealtimeStats& s, const std::vector<ProcessInfo>& processes,
                          std::vector<AnalysisIssue>& out) {
    float top_three = 0.0f;
    // The size check covers lists with fewer than three entries; an empty one leaves the sum at 0.
    for (std::size_t i = 0; i < processes.size() && i < 3; ++i) top_three += processes[i].cpu_pct;
    // At 70 % total load, shares of 9, 5 and 3 sum to 17 and raise the info, while 12, 6 and 4 sum
    // to 22 and count as an explanation. An empty list counts as having no culprit.
    if (s.cpu_usage_percent > 60.0f && (processes.empty() || top_three < 20.0f))
        out.push_back(issue(
            "info", "os", "Высокая CPU-нагрузка без явного виновника",
            "Суммарная нагрузка CPU высокая, но ни один процесс не является явным источником. Возможны фоновые службы Windows (обновления, индексирование, телеметрия).",
            {"Проверить Диспетчер задач → вкладка 'Производительность' → 'Открыть монитор ресурсов' для детального анализа",
             "Запустить 'services.msc' и отключить: SysMain (Superfetch), Connected Devices Platform, Диагностическое отслеживание",
             "Отключить телеметрию: Win+R → gpedit.msc → Конфигурация компьютера → Административные шаблоны → Компоненты Windows → Сбор данных",
             "Проверить нет ли Windows Update в фоне (wuauclt.exe, TiWorker.exe)"}));
}

// Has a single threshold, strictly above 300, and looks at the read rate alone. The process list
// is not consulted, so the text can offer likely causes but cannot name the one at work.
void disk_reads(const RealtimeStats& s, std::vector<AnalysisIssue>& out) {
    const float dr = s.disk_read_mbps;
    if (dr > 300.0f)
        out.push_back(issue(
            "warning", "ssd", "Высокая нагрузка на диск: " + whole(dr) + " MB/s чтение",
            "Диск активно читает данные (" + whole(dr) +
                " MB/s) в момент анализа. Это может быть Windows Defender, Update или Steam — всё это конкурирует с CS2 и вызывает I/O-фризы.",
            {"Добавить папку CS2 в исключения Windows Defender: Win+R → windowsdefender: → Исключения",
             "Проверить Диспетчер задач → вкладка Производительность → Диск — какой процесс читает",
             "Приостановить Windows Update: Параметры → Windows Update → Приостановить на 1 неделю",
             "Отключить индексирование: ПКМ на диске C: → Свойства → снять 'Разрешить индексировать содержимое'"}));
}

// Infers paging from two signs together, as the sample's fields used here do not measure it
// directly. Heavy writing at 60 % memory could be an ordinary download or recording, so it adds
// nothing.
void page_file_activity(const RealtimeStats& s, std::vector<AnalysisIssue>& out) {
    const float r = s.ram_usage_percent;
    const float dw = s.disk_write_mbps;
    // The memory limit equals the warning limit in main_memory, so this finding comes on top of
    // one from that rule: 90 % memory with 150 MB/s of writing gives a critical "ram" issue and
    // this warning.
    if (r > 75.0f && dw > 100.0f)
        out.push_back(issue(
            "warning", "ssd", "Активный pagefile: " + whole(dw) + " MB/s запись при RAM " + whole(r) + "%",
            "Windows активно использует файл подкачки — ОЗУ заполнена и страницы свапаются на SSD. Даже NVMe создаёт задержки 0.5–3 секунды при обращении к pagefile во время игры.",
            {"Закрыть Chrome (каждая вкладка 100–300 МБ) и Discord перед запуском CS2",
             "Проверить сколько памяти реально доступно: Ctrl+Shift+Esc → Производительность → Память",
             "Рассмотреть апгрейд до 32 ГБ ОЗУ — при " + to_string(s.ram_total_mb >> 10) +
                 " ГБ pagefile неизбежен в тяжёлых сценах",
             "Установить plan электропитания 'Максимальная производительность' — уменьшает swap activity"}));
}

// Two bands: above 75 °C is critical, above 65 a warning. The warning begins below the 70 °C
// quoted in the texts, so it can appear before the drive slows down.
void drive_temperature(const RealtimeStats& s, std::vector<AnalysisIssue>& out) {
    // Without a drive sensor the rule stays silent instead of judging a made-up temperature.
    if (!s.nvme_temp_celsius) return;
    const float t = *s.nvme_temp_celsius;
    if (t > 75.0f) {
        out.push_back(issue(
            "critical", "ssd", "Критический перегрев NVMe: " + whole(t) + "°C",
            "NVMe накопитель при " + whole(t) +
                "°C активно снижает скорость чтения для защиты от повреждений (thermal throttle начинается от 70°C). Это прямая причина внезапных фризов 0.5–2 секунды при которых CPU и GPU выглядят нормально.",
            {"Установить алюминиевый радиатор на M.2 слот (стоит 200–500₽, снижает temp на 15–20°C)",
             "Направить поток воздуха от корпусных вентиляторов на M.2 слот",
             "Если накопитель под видеокартой — убедиться что карта не перекрывает вентиляцию",
             "Проверить термопрокладку между накопителем и радиатором материнской платы (если есть)"}));
    } else if (t > 65.0f) {
        out.push_back(issue(
            "warning", "ssd", "Повышенная температура NVMe: " + whole(t) + "°C",
            "NVMe при " + whole(t) +
                "°C — близко к порогу throttle (70°C). При длительной нагрузке (матч 30+ минут) температура может вырасти и вызвать фризы.",
            {"Рассмотреть установку радиатора на M.2 слот",
             "Улучшить обдув внутри корпуса — добавить вытяжной вентилятор сзади"}));
    }
}

// Describes no fault but offers general settings once the machine is under load, with either CPU
// above 50 % or GPU above 70 %. It still counts as an info issue, so a busy system with no other
// finding scores 97 in deep_analyze.
void recommended_settings(const RealtimeStats& s, float g, std::vector<AnalysisIssue>& out) {
    if (s.cpu_usage_percent > 50.0f || g > 70.0f)
        out.push_back(
            issue("info", "os", "Рекомендуемые настройки CS2 для RTX 5070 + Ryzen 5 7600X",
                  "Набор оптимальных launch options и cvars для вашей конфигурации.",
                  {"Launch options: -novid -nojoy -high -threads 12 +fps_max 0 +cl_showfps 1",
                   "В autoexec.cfg: fps_max 0; r_shadowrendertotexture 0; mat_antialias 0",
                   "Для RTX 5070: включить DLSS Performance или Quality в настройках для экономии GPU при высоком FPS",
                   "Режим NVIDIA Reflex: Включить + Boost (снижает задержку ввода на 20–40мс)",
                   "Вертикальная синхронизация: ВЫКЛ в игре, ВЫКЛ в панели NVIDIA"}));
}

}  // namespace

std::vector<AnalysisIssue> find_issues(const RealtimeStats& s, const std::vector<ProcessInfo>& processes) {
    // Three groups receive this value, with 0 standing for a missing reading. idle_graphics is the
    // one that goes back to the optional to tell the two apart.
    const float g = s.gpu_usage_percent.value_or(0.0f);
    std::vector<AnalysisIssue> out;
    // The groups share no state apart from out, so moving a call changes the order of the report
    // but neither the findings nor the score.
    processor_temperature(s, out);
    graphics_temperature(s, out);
    video_memory(s, out);
    main_memory(s, out);
    processor_load(s, g, out);
    idle_graphics(s, g, out);
    // Works from the process list alone, whereas load_without_culprit on the next line compares
    // the same list with the total load. Both can report for one sample, for instance when a
    // flagged process takes 5 % of a 70 % load.
    interfering_processes(processes, out);
    load_without_culprit(s, processes, out);
    disk_reads(s, out);
    page_file_activity(s, out);
    drive_temperature(s, out);
    // Runs last so that the general advice follows the specific findings.
    recommended_settings(s, g, out);
    return out;
}

}  // namespace vh::monitor
