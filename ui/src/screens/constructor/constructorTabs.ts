import { Crosshair, Gauge, LayoutDashboard, Monitor, Mouse, Volume2, type LucideIcon } from "lucide-react";

export type ConstructorTabId = "crosshair" | "hud" | "mouse" | "sound" | "video" | "performance";

export interface ConstructorTab {
  id: ConstructorTabId;
  label: string;
  icon: LucideIcon;
}

/** The order of the tab bar; the screen opens on the first. */
export const CONSTRUCTOR_TABS: readonly ConstructorTab[] = [
  { id: "crosshair", label: "Прицел", icon: Crosshair },
  { id: "hud", label: "HUD", icon: LayoutDashboard },
  { id: "mouse", label: "Мышь", icon: Mouse },
  { id: "sound", label: "Звук", icon: Volume2 },
  { id: "video", label: "Видео", icon: Monitor },
  { id: "performance", label: "Игра", icon: Gauge },
];
