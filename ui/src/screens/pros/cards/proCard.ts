// One pro player's settings as the screen shows them.

export type ProRole = "AWPer" | "Rifler" | "IGL" | "Entry" | "Support";

export const PRO_ROLES: readonly ProRole[] = ["AWPer", "Rifler", "IGL", "Entry", "Support"];

export type QualityLabel = "Very Low" | "Low" | "Medium" | "High";

export interface ProCrosshair {
  style: number;
  size: number;
  gap: number;
  thickness: number;
  dot: boolean;
  /** 0 to 5 as in the game; 5 is the custom colour. */
  color: number;
  colorR?: number;
  colorG?: number;
  colorB?: number;
  alpha: number;
  outline: boolean;
  outlineThickness?: number;
  tStyle: boolean;
  useAlpha: boolean;
  /** Stored, not shown. */
  shareCode?: string;
}

export interface ProMouse {
  dpi: number;
  sensitivity: number;
  zoomSensitivity: number;
  pollingRate: number;
  rawInput: boolean;
  mouseAccel: boolean;
}

export interface ProVideo {
  resolutionW: number;
  resolutionH: number;
  aspectRatio: string;
  displayMode: string;
  scalingMode?: string;
  shadows: string;
  textures: string;
  msaa: boolean;
  vsync: boolean;
}

export interface ProCard {
  /** The nickname with its letter case: key of the cache and source of the page address. */
  id: string;
  name: string;
  realName: string;
  team: string;
  /** A flag emoji. */
  country: string;
  role: ProRole;
  rating2024: number;
  crosshair: ProCrosshair;
  mouse: ProMouse;
  video: ProVideo;
  launch: string;
  notable: string[];
  /** The fetched page's address; set by a refresh. */
  sourceUrl?: string;
  /** ISO-8601 time of the last refresh; marks a refreshed card. */
  settingsUpdatedAt?: string;
}

export const isRefreshed = (card: ProCard) => card.settingsUpdatedAt !== undefined;
