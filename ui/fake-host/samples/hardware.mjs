// @ts-check
// A filled machine: system information, hardware analysis and a video recommendation.

/** @returns {import("../../src/bridge/types").SystemInfo} */
export function sampleSystemInfo() {
  return {
    cpu: { brand: "AMD Ryzen 7 7800X3D 8-Core Processor", cores: 8, logical_processors: 16, frequency_mhz: 4201 },
    gpus: [{ model: "NVIDIA GeForce RTX 4070", vram_mb: 12288, driver_version: "32.0.15.6094" }],
    ram: { total_mb: 32768, available_mb: 19456 },
    os: { name: "Windows 11 Pro", version: "10.0.22631", arch: "64-bit" },
  };
}

/** @returns {import("../../src/bridge/types").HardwareAnalysis} */
export function sampleHardwareAnalysis() {
  return {
    cpu: {
      model: "AMD Ryzen 7 7800X3D 8-Core Processor",
      architecture: "Zen 4",
      x3d_chiplet_layout: "single CCD",
      recommended_ram_gen: "DDR5",
      cores: 8,
      logical: 16,
      base_clock_mhz: 4200,
      current_max_clock_mhz: 4950,
      expected_boost_mhz: 5050,
      recommended_ram_mhz: 6000,
      boost_deficit_mhz: -100,
      is_x3d: true,
      x3d_advice: ["Оставь Game Mode включённым, чтобы игра работала на ядрах с 3D V-Cache."],
    },
    ram: {
      modules: [
        { slot: "DIMM_A2", mem_type: "DDR5", manufacturer: "Kingston", size_mb: 16384, speed_mhz: 6000, configured_mhz: 6000, part_number: "KF560C36-16", cas_latency_ns: 12 },
        { slot: "DIMM_B2", mem_type: "DDR5", manufacturer: "Kingston", size_mb: 16384, speed_mhz: 6000, configured_mhz: 6000, part_number: "KF560C36-16", cas_latency_ns: 12 },
      ],
      total_mb: 32768,
      channel_mode: "Dual",
      running_mhz: 6000,
      xmp_rated_mhz: 6000,
      xmp_enabled: true,
      mem_type: "DDR5",
      fabric_ratio: "1:1 (FCLK 2000 MHz)",
      access_latency_ns: 63.5,
    },
    storage: [
      { model: "Samsung SSD 980 PRO 1TB", interface: "NVMe PCIe", size_gb: 1000, health: "Good", temp_celsius: 41, is_system_drive: true },
      { model: "ST2000DM008", interface: "HDD", size_gb: 2000, health: "Good", temp_celsius: null, is_system_drive: false },
    ],
    gpu: { model: "NVIDIA GeForce RTX 4070", driver_version: "32.0.15.6094", vram_tier: "12 GB", vram_mb: 12288, vram_ok_for_cs2: true },
    issues: [
      {
        severity: "info",
        component: "storage",
        title: "Игра на NVMe",
        description: "Быстрый диск сокращает подгрузки.",
        fixes: [],
      },
      { severity: "ok", component: "ram", title: "Два канала памяти", description: "Память работает в двухканальном режиме.", fixes: [] },
    ],
    score: 92,
    summary: "Мощная система для CS2.",
  };
}

/** @returns {import("../../src/bridge/types").VideoRecommendation} */
export function sampleVideoRecommendation() {
  return { config: {}, preset_name: "High (mock)", reasons: [], warnings: [] };
}
