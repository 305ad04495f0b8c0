// Mouse arithmetic: eDPI, centimetres of travel per full turn and how fast that feels.

import { DEFAULT_MOUSE, type MouseSettings } from "../stores/gameSettings/sections";

export interface MouseFeelCategory {
  label: string;
  /** Text-colour class of the label. */
  tone: string;
  note: string;
}

export interface MouseFeel {
  dpi: number;
  edpi: number;
  /** Centimetres of mouse travel for a 360° turn. */
  cm360: number;
  cm360Zoom: number;
  mousepadWidthCm: number;
  mousepadHeightCm: number;
  turnsAcrossPad: number;
  zoomTurnsAcrossPad: number;
  category: MouseFeelCategory;
}

export const DPI_PRESETS = [400, 800, 1000, 1600, 3200] as const;

const CM_PER_INCH = 2.54;
const MIN_PAD_CM = 10;
const FLOOR = 0.0001;

const LOW: MouseFeelCategory = { label: "Низкая", tone: "text-sky-400", note: "больше контроля, нужен широкий коврик" };
const MEDIUM: MouseFeelCategory = {
  label: "Средняя",
  tone: "text-primary",
  note: "сбалансировано для большинства игроков",
};
const HIGH: MouseFeelCategory = { label: "Высокая", tone: "text-orange-400", note: "быстрые развороты, выше риск перелета" };

export function feelCategory(edpi: number): MouseFeelCategory {
  if (edpi < 700) return LOW;
  return edpi <= 1200 ? MEDIUM : HIGH;
}

const numberOr = (value: unknown, fallback: number) =>
  typeof value === "number" && Number.isFinite(value) ? value : fallback;

export function computeMouseFeel(mouse: Partial<MouseSettings>): MouseFeel {
  const dpi = Math.max(1, numberOr(mouse.myDpi, DEFAULT_MOUSE.myDpi));
  const yaw = Math.max(FLOOR, Math.abs(numberOr(mouse.mYaw, DEFAULT_MOUSE.mYaw)));
  const sens = Math.max(FLOOR, numberOr(mouse.sensitivity, DEFAULT_MOUSE.sensitivity));
  const zoom = Math.max(FLOOR, numberOr(mouse.zoomSensitivity, DEFAULT_MOUSE.zoomSensitivity));
  const padW = Math.max(MIN_PAD_CM, numberOr(mouse.mousepadWidthCm, DEFAULT_MOUSE.mousepadWidthCm));
  const padH = Math.max(MIN_PAD_CM, numberOr(mouse.mousepadHeightCm, DEFAULT_MOUSE.mousepadHeightCm));
  const edpi = sens * dpi;
  const cm360 = (CM_PER_INCH * 360) / (dpi * sens * yaw);
  const cm360Zoom = cm360 / zoom;
  return {
    dpi,
    edpi,
    cm360,
    cm360Zoom,
    mousepadWidthCm: padW,
    mousepadHeightCm: padH,
    turnsAcrossPad: padW / cm360,
    zoomTurnsAcrossPad: padW / cm360Zoom,
    category: feelCategory(edpi),
  };
}
