// @ts-check
// Live samples that move at random, six processes (two interfering), a verdict, a deep
// analysis and a recorded session of 30 frames with three stutters.

/** @param {number} low @param {number} high */
const between = (low, high) => low + Math.random() * (high - low);
/** @param {number} low @param {number} high */
const wholeBetween = (low, high) => Math.round(between(low, high));

/**
 * A live sample that moves at random within plausible ranges.
 * @returns {import("../../src/bridge/types").RealtimeStats}
 */
export function sampleRealtimeStats() {
  const ramTotal = 32768;
  const ramUsed = wholeBetween(12000, 20000);
  return {
    cpu_usage_percent: between(20, 65),
    cpu_freq_mhz: wholeBetween(4400, 5000),
    cpu_temp_celsius: between(55, 75),
    ram_used_mb: ramUsed,
    ram_total_mb: ramTotal,
    ram_usage_percent: (ramUsed / ramTotal) * 100,
    gpu_usage_percent: between(60, 98),
    gpu_temp_celsius: between(58, 78),
    gpu_vram_used_mb: wholeBetween(4000, 7000),
    gpu_vram_total_mb: 12288,
    disk_read_mbps: between(0, 40),
    disk_write_mbps: between(0, 10),
    nvme_temp_celsius: between(38, 50),
    pagefile_used_mb: wholeBetween(200, 900),
    pagefile_total_mb: 4096,
    timestamp_ms: Date.now(),
  };
}

/** @returns {import("../../src/bridge/types").ProcessInfo[]} */
export function sampleTopProcesses() {
  /** @param {number} pid @param {string} name @param {number} cpu_pct @param {number} ram_mb @returns {import("../../src/bridge/types").ProcessInfo} */
  const plain = (pid, name, cpu_pct, ram_mb) => ({
    pid,
    name,
    cpu_pct,
    ram_mb,
    is_known_interferer: false,
    interferer_reason: null,
  });
  return [
    plain(4812, "cs2.exe", 38.5, 3900),
    { pid: 6120, name: "chrome.exe", cpu_pct: 9.2, ram_mb: 1850, is_known_interferer: true, interferer_reason: "Браузер с вкладками расходует процессор и память во время игры." },
    plain(5200, "Discord.exe", 3.1, 420),
    { pid: 7344, name: "obs64.exe", cpu_pct: 2.7, ram_mb: 310, is_known_interferer: true, interferer_reason: "Запись экрана нагружает видеокарту и диск." },
    plain(1260, "steam.exe", 1.4, 260),
    plain(980, "explorer.exe", 0.6, 140),
  ];
}

/** @returns {import("../../src/bridge/types").BottleneckReport} */
export function sampleBottleneckReport() {
  return {
    bottleneck: "gpu",
    severity: 0.42,
    title: "Упор в видеокарту",
    description: "Видеокарта загружена почти полностью, процессор ждёт кадры.",
    recommendations: ["Снизь качество теней", "Отключи MSAA или выбери 2x"],
    cs2_settings: [
      { cvar: "r_csgo_cmaa_enable", current_hint: "msaa 4x", recommended_value: "1", reason: "CMAA дешевле MSAA при похожей картинке." },
    ],
  };
}

/** @returns {import("../../src/bridge/types").DeepAnalysisReport} */
export function sampleDeepAnalysis() {
  return {
    health_score: 78,
    critical_count: 0,
    warning_count: 2,
    info_count: 1,
    summary: "Система в порядке, есть два предупреждения.",
    issues: [
      { severity: "warning", category: "processes", title: "Браузер в фоне", description: "Вкладки браузера расходуют процессор.", fixes: ["Закрой браузер перед игрой"] },
      { severity: "warning", category: "capture", title: "Запись экрана", description: "OBS нагружает видеокарту.", fixes: ["Останови запись, если она не нужна"] },
      { severity: "info", category: "memory", title: "Память", description: "Свободной памяти достаточно.", fixes: [] },
    ],
  };
}
const SESSION_FRAMES = 30;
/** @type {Record<number, [import("../../src/bridge/types").StutterCause, string]>} */
const STUTTERS = {
  7: ["cpu_spike", "Скачок нагрузки на процессор"],
  16: ["ssd_io_stall", "Задержка чтения с диска"],
  25: ["gpu_stall", "Видеокарта не успела отдать кадр"],
};

/** @returns {import("../../src/bridge/types").SessionData} */
export function sampleSession() {
  const startedAt = Date.now() - SESSION_FRAMES * 1000;
  const frames = Array.from({ length: SESSION_FRAMES }, (_, index) => {
    const stutter = STUTTERS[index];
    return {
      timestamp_ms: startedAt + index * 1000,
      elapsed_ms: index * 1000,
      frame_time_ms: stutter ? 48 : 4,
      cpu_pct: stutter?.[0] === "cpu_spike" ? 97 : 40 + (index % 5) * 3,
      gpu_pct: stutter?.[0] === "gpu_stall" ? 99 : 80 + (index % 4) * 2,
      ram_pct: 55,
      ram_used_mb: 18000,
      gpu_vram_used_mb: 6000,
      cpu_temp: 62,
      gpu_temp: 70,
      disk_read_mbps: stutter?.[0] === "ssd_io_stall" ? 180 : 2,
      disk_write_mbps: 1,
      nvme_temp: 44,
      pagefile_mb: 512,
      is_stutter: Boolean(stutter),
      stutter_cause: stutter?.[0] ?? "none",
      stutter_reason: stutter?.[1] ?? null,
    };
  });
  return {
    info: {
      id: `session_${startedAt}`,
      started_at: startedAt,
      ended_at: startedAt + (SESSION_FRAMES - 1) * 1000,
      duration_ms: (SESSION_FRAMES - 1) * 1000,
      frame_count: SESSION_FRAMES,
      stutter_count: 3,
      micro_stutter_count: 0,
      avg_cpu_pct: 47.3,
      avg_gpu_pct: 83.6,
      max_cpu_pct: 97,
      max_gpu_pct: 99,
      peak_ram_mb: 18200,
      avg_frame_ms: 7.4,
      p99_frame_ms: 48,
      max_frame_ms: 48,
      jitter_ms: 8.2,
      stutter_causes: { cpu_spike: 1, ssd_io_stall: 1, gpu_stall: 1 },
      peak_disk_read_mbps: 180,
      avg_nvme_temp: 44,
    },
    frames,
  };
}
