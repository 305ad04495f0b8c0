import type { TweakFlags } from "./optimizerTweaks";

export interface FlagChip {
  flag: keyof TweakFlags;
  /** The chip on a tweak card. */
  label: string;
  /** The short chip of the mass-apply grid. */
  tag: string;
  classes: string;
}

export const FLAG_CHIPS: readonly FlagChip[] = [
  {
    flag: "restart",
    label: "Нужна перезагрузка",
    tag: "restart",
    classes: "border-yellow-500/30 bg-yellow-500/10 text-yellow-300",
  },
  {
    flag: "admin",
    label: "Нужны права администратора",
    tag: "admin",
    classes: "border-blue-500/30 bg-blue-500/10 text-blue-300",
  },
  {
    flag: "gameRunning",
    label: "CS2 должен быть запущен",
    tag: "CS2 running",
    classes: "border-purple-500/30 bg-purple-500/10 text-purple-300",
  },
];

export const chipsOf = (flags: TweakFlags) => FLAG_CHIPS.filter((chip) => flags[chip.flag]);
