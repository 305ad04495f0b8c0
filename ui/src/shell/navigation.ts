import { Activity, Cpu, Crosshair, Keyboard, LayoutDashboard, Settings, Trophy, Zap, type LucideIcon } from "lucide-react";
import type { ScreenStatus } from "../notices/StatusBadge";

export type NavLabelKey =
  | "nav.dashboard"
  | "nav.constructor"
  | "nav.binds"
  | "nav.pros"
  | "nav.analyzer"
  | "nav.hardware"
  | "nav.optimizer"
  | "nav.settings";

export interface NavEntry {
  path: string;
  labelKey: NavLabelKey;
  Icon: LucideIcon;
  status: ScreenStatus;
}

/** The sidebar's entries, in order. */
export const NAV_ENTRIES: readonly NavEntry[] = [
  { path: "/", labelKey: "nav.dashboard", Icon: LayoutDashboard, status: "mvp" },
  { path: "/constructor", labelKey: "nav.constructor", Icon: Crosshair, status: "mvp" },
  { path: "/binds", labelKey: "nav.binds", Icon: Keyboard, status: "mvp" },
  { path: "/pros", labelKey: "nav.pros", Icon: Trophy, status: "beta" },
  { path: "/analyzer", labelKey: "nav.analyzer", Icon: Activity, status: "beta" },
  { path: "/hardware", labelKey: "nav.hardware", Icon: Cpu, status: "beta" },
  { path: "/optimizer", labelKey: "nav.optimizer", Icon: Zap, status: "beta" },
  { path: "/settings", labelKey: "nav.settings", Icon: Settings, status: "mvp" },
];
