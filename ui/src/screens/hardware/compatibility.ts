import type { HardwareAnalysis } from "../../bridge/types";
import { boostOk, fabricOneToOne, fabricShown, modulesRead, systemDrive, xmpOn } from "./hardwareGrades";

export interface CompatibilityCheck {
  label: string;
  ok: boolean;
  value: string;
  tip: string | null;
}

const STORAGE_TIPS: Record<string, string> = { "NVMe PCIe": "Оптимально", "SATA SSD": "Приемлемо" };

/** The component checks, in display order; rows that do not apply are left out. */
export function compatibilityChecks({ cpu, ram, storage }: HardwareAnalysis): CompatibilityCheck[] {
  const running = ram.running_mhz;
  const recommended = cpu.recommended_ram_mhz;
  const memoryOn = xmpOn(ram);
  const memoryChecks: CompatibilityCheck[] = [
    {
      label: "CPU × RAM скорость",
      ok: running >= recommended - 400,
      value: `${running} МГц / рек. ${recommended} МГц`,
      tip: running >= recommended - 200 ? "Оптимально для данного CPU" : `+${recommended - running} МГц до sweet-spot`,
    },
    {
      label: "Dual Channel",
      ok: ram.channel_mode !== "Single",
      value: ram.channel_mode,
      tip: ram.channel_mode === "Single" ? "Потеря ~50% bandwidth памяти" : "Все каналы задействованы",
    },
    {
      label: "XMP / EXPO профиль",
      ok: memoryOn,
      value: memoryOn ? `Активен (${running} МГц)` : `Выключен (${running}→${ram.xmp_rated_mhz} МГц)`,
      tip: memoryOn ? null : "Включите в BIOS для немедленного прироста",
    },
  ];
  const checks: CompatibilityCheck[] = [
    // Without a readable module the memory's clocks and channels are unknown: nothing to check.
    ...(modulesRead(ram) ? memoryChecks : []),
    {
      label: "CPU Boost Clock",
      ok: boostOk(cpu),
      value:
        cpu.expected_boost_mhz > 0
          ? `${cpu.current_max_clock_mhz} / ${cpu.expected_boost_mhz} МГц`
          : `${cpu.current_max_clock_mhz} МГц`,
      tip: boostOk(cpu) ? "Boost работает в норме" : "Проверьте план питания и PBO в BIOS",
    },
  ];
  const drive = systemDrive(storage);
  if (drive) {
    checks.push({
      label: "Хранилище CS2",
      ok: drive.interface !== "HDD",
      value: drive.interface || "Unknown",
      tip: STORAGE_TIPS[drive.interface] ?? "Медленно — рекомендуется SSD",
    });
  }
  if (fabricShown(ram)) {
    const oneToOne = fabricOneToOne(ram);
    checks.push({
      label: "Infinity Fabric",
      ok: oneToOne,
      value: oneToOne ? "1:1" : "2:1",
      tip: oneToOne
        ? "FCLK = MCLK, латентность оптимальна"
        : ram.fabric_ratio.includes("DDR5")
          ? "Для AM5: снизьте до DDR5-6000 или повысьте FCLK в BIOS"
          : "Для AM4: снизьте до DDR4-3600 для 1:1 режима",
    });
  }
  return checks;
}
