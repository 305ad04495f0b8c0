import type { StorageDevice } from "../../bridge/types";

const INTERFACE_CLASSES: Record<string, string> = {
  "NVMe PCIe": "text-green-400",
  "SATA SSD": "text-yellow-400",
  HDD: "text-red-400",
};

export const interfaceClass = (name: string) =>
  Object.hasOwn(INTERFACE_CLASSES, name) ? INTERFACE_CLASSES[name] : "text-muted-foreground";

/** Anything but a good or warning health reads as critical, "Unknown" included. */
export function healthView(health: StorageDevice["health"] | string): { text: string; className: string } {
  if (health === "Good") return { text: "✓ Норма", className: "text-green-400" };
  if (health === "Warning") return { text: "⚠ Предупреждение", className: "text-yellow-400" };
  return { text: "✗ Критично", className: "text-red-400" };
}

export function temperatureClass(celsius: number): string {
  if (celsius > 70) return "text-red-400";
  if (celsius > 60) return "text-yellow-400";
  return "text-green-400";
}

const SYSTEM_DRIVE_VERDICTS: Record<string, { text: string; className: string }> = {
  "NVMe PCIe": { text: "⚡ NVMe — оптимально для CS2", className: "text-green-400" },
  "SATA SSD": { text: "⚡ SATA SSD — достаточно, NVMe устранит стартеры", className: "text-yellow-400" },
  HDD: { text: "⚠ HDD — медленная загрузка карт, гарантированные стартеры", className: "text-red-400" },
};

export const systemDriveVerdict = (name: string) =>
  Object.hasOwn(SYSTEM_DRIVE_VERDICTS, name) ? SYSTEM_DRIVE_VERDICTS[name] : null;
