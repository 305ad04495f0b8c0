/*
 * Matches process names against a fixed table of programs and turns raw usage figures into the
 * ranked list of top processes. Ranking looks up each process by name, but a match alone marks
 * nothing: the process must also exceed a CPU share. The list is sorted by load, cut to its head,
 * then extended with marked processes from the tail. No state is kept between calls.
 */
#include "commands/monitor/interferers.hpp"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "commands/monitor/keyword_match.hpp"
#include "commands/monitor/whole_number.hpp"

namespace vh::monitor {

namespace {

// Keywords are searched for in an already lower-cased name, so one written with a capital letter
// would never match.
struct InterfererRule {
    std::array<std::string_view, 3> keywords;  // unused slots are empty
    std::string_view reason;
};

// Priority order: the first rule with a matching keyword decides.
constexpr InterfererRule kRules[] = {
    {{"chrome", "msedge"}, "GPU-ускорение браузера потребляет VRAM и CPU"},
    {{"firefox"}, "Браузер потребляет RAM и CPU"},
    {{"opera", "brave"}, "Браузер с GPU-ускорением потребляет VRAM"},
    {{"discord"}, "Discord с аппаратным ускорением нагружает GPU — отключи Hardware Acceleration в настройках"},
    {{"obs"}, "OBS: захват видео нагружает CPU и GPU кодировщик"},
    {{"xsplit"}, "XSplit: захват видео нагружает CPU и GPU"},
    {{"teams"}, "Microsoft Teams потребляет значительные ресурсы CPU/RAM"},
    {{"slack"}, "Slack (Electron) потребляет CPU/RAM"},
    {{"zoom"}, "Zoom нагружает CPU при активной встрече"},
    {{"telegram"}, "Telegram Desktop потребляет CPU/RAM"},
    {{"nvcontainer", "nvidia overlay"},
     "NVIDIA Overlay (nvcontainer) добавляет DPC-задержку GPU — отключи In-Game Overlay в GFE"},
    {{"geforceexperience", "gfexperience"}, "GeForce Experience работает в фоне — CPU оверхед + GPU hook"},
    {{"nvdisplay", "nvtelemetry"}, "NVIDIA Telemetry/Display Container — CPU/disk I/O оверхед"},
    {{"msmpeng", "antimalware"}, "Windows Defender сканирует файлы — высокий CPU и disk I/O. Добавь CS2 в исключения"},
    {{"searchindexer", "searchprotocol"},
     "Индексирование Windows нагружает диск и CPU. Ограничь расписание индексирования"},
    {{"tiworker", "trustedinstaller"},
     "Windows Update устанавливает обновления — высокий CPU и disk I/O. Причина фризов!"},
    {{"waasmedic", "wuauclt"}, "Windows Update Agent активен — disk I/O конкурирует с CS2"},
    {{"onedrive"}, "OneDrive синхронизирует файлы — нагрузка на диск"},
    {{"xboxgamebar", "gamebar"}, "Xbox Game Bar добавляет kernel-level hook на D3D Present() — +latency каждый кадр"},
    {{"dwm"}, "DWM (Desktop Window Manager) — высокое использование = включены Fullscreen Optimizations"},
    {{"steamwebhelper"}, "Steam WebHelper (браузер Steam) потребляет RAM и CPU"},
    {{"gameoverlayrenderer"}, "Steam Overlay активен — hook на D3D, добавляет задержку рендера"},
    {{"icue", "corsair"}, "iCUE (Corsair RGB) потребляет CPU — может вызывать DPC-задержки"},
    {{"armoury", "asus"}, "ASUS Armory Crate / Aura Sync — CPU и DPC оверхед от USB polling"},
    {{"nzxt", "camservice"}, "NZXT CAM — мониторинг и RGB вызывают CPU/DPC джиттер"},
    {{"lghub", "logitech"}, "Logitech G HUB — USB polling и RGB вызывают DPC-задержки"},
    {{"razer", "synapse"}, "Razer Synapse — USB polling и RGB процессы добавляют CPU/DPC оверхед"},
    {{"steelseriesggtoolspro", "ggengine"}, "SteelSeries GG Engine — RGB/DPI сервис потребляет CPU"},
    {{"openrgb"}, "OpenRGB — USB polling для RGB может вызывать DPC-задержки"},
    {{"msiafterburner", "rivatuner"},
     "RivaTuner/MSI Afterburner: OSD-оверлей добавляет CPU hook на каждый кадр — убери FPS оверлей"},
    {{"epicgameslauncher", "easyanticheat"}, "Epic Games Launcher работает в фоне — CPU/disk"},
    {{"battle.net", "battlenet", "agent.exe"}, "Battle.net в фоне потребляет CPU/сеть"},
    {{"rockstarservice", "rockstargames"}, "Rockstar Games Service — фоновый процесс"},
    {{"ubisoft", "upc"}, "Ubisoft Connect — фоновый сервис"},
    {{"spotify"}, "Spotify: декодирование аудио потребляет CPU"},
    {{"adobedesktop", "creative cloud"}, "Adobe Creative Cloud синхронизирует файлы — disk I/O"},
    {{"anticheat"}, "Сторонний античит работает в фоне"},
};

constexpr std::size_t kTopCount = 15;
// Compared with the share of the whole machine, and strictly: on 16 logical processors a raw usage
// of 80 gives 5.0 and is not flagged, while 88 gives 5.5 and is.
constexpr float kFlagThresholdPct = 5.0f;

}  // namespace

// The returned view points at a string literal of the table, so it stays valid after the call and
// needs no owner.
std::optional<std::string_view> interferer_reason_for(std::string_view name) {
    const std::string lower = lower_for_keywords(name);
    // Order settles overlapping keywords: "EasyAntiCheat.exe" contains both "easyanticheat" and
    // "anticheat" and gets the reason of the earlier rule. Empty slots must be skipped, because an
    // empty string is found in every name and would make its rule match everything.
    for (const InterfererRule& rule : kRules)
        for (std::string_view keyword : rule.keywords)
            if (!keyword.empty() && lower.find(keyword) != std::string::npos) return rule.reason;
    return std::nullopt;
}

std::vector<ProcessInfo> rank_top_processes(const std::vector<platform::ProcessUsage>& processes,
                                            std::size_t logical_processors) {
    // A processor count of 0 becomes a divisor of 1, so the raw usage passes through instead of
    // being divided by zero.
    const float divisor = std::max(1.0f, float(logical_processors));
    std::vector<ProcessInfo> all;
    all.reserve(processes.size());
    for (const platform::ProcessUsage& p : processes) {
        ProcessInfo info;
        info.pid = p.pid;
        info.name = p.name;
        // Clearing NaN here also protects the sort below, whose comparison would not be a
        // consistent ordering with NaN among the values.
        info.cpu_pct = finite_or_zero(p.cpu_usage / divisor);
        // Bytes to whole MiB, rounded down: 1572864 bytes become 1.
        info.ram_mb = p.memory_bytes >> 20;
        std::optional<std::string_view> reason = interferer_reason_for(p.name);
        // A known program at or below the threshold stays in the running as an ordinary process,
        // with no reason attached.
        info.is_known_interferer = reason && info.cpu_pct > kFlagThresholdPct;
        if (info.is_known_interferer) info.interferer_reason = std::string(*reason);
        all.push_back(std::move(info));
    }
    // Higher CPU share first, then more memory; processes equal in both keep the order in which
    // they were passed in.
    std::stable_sort(all.begin(), all.end(), [](const ProcessInfo& a, const ProcessInfo& b) {
        if (a.cpu_pct != b.cpu_pct) return a.cpu_pct > b.cpu_pct;
        return a.ram_mb > b.ram_mb;
    });

    const std::size_t top = std::min(kTopCount, all.size());
    std::vector<ProcessInfo> out(all.begin(), all.begin() + std::ptrdiff_t(top));
    // Tracks pids already in the output, so a flagged process from the tail is not added when its
    // pid is there already.
    std::unordered_set<std::uint32_t> listed;
    for (const ProcessInfo& p : out) listed.insert(p.pid);
    // The tail keeps its sorted order, so the result stays ranked even when it grows past the
    // usual length.
    for (std::size_t i = top; i < all.size(); ++i)
        if (all[i].is_known_interferer && listed.insert(all[i].pid).second) out.push_back(all[i]);
    return out;
}

}  // namespace vh::monitor
