import type { MouseFeel } from "../../../mouse/computeMouseFeel";
import type { CrosshairParams } from "../../../stores/crosshairStore";
import type { GameSettings } from "../../../stores/gameSettingsStore";
import type { ConstructorTabId } from "../constructorTabs";
import type { AdviceChange } from "./adviceChanges";

/** What the advice is computed from: the crosshair and the game settings sections. */
export interface AdviceSettings extends Omit<GameSettings, "viewmodel"> {
  crosshair: CrosshairParams;
}

/** The settings with the mouse feel worked out once. */
export interface AdviceState extends AdviceSettings {
  feel: MouseFeel;
}

/** Fixed words, an inserted value, fixed words. */
export type ValueParts = readonly [before: string, value: string, after: string];

/** A display text, or one made of fixed words around a value of the settings. */
export type ShownText = string | ((s: AdviceState) => ValueParts);

export interface SetupAdvice {
  id: string;
  tab: ConstructorTabId;
  severity: "warning" | "tip";
  title: string;
  text: string;
  /** Where a value is filled in, the parts of title or text, so the fixed words can be shown apart. */
  parts?: { title?: ValueParts; text?: ValueParts };
  actionLabel?: string;
  apply?: AdviceChange[];
}
