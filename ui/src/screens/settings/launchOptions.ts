// The launch-option flags the settings screen offers, and the rules of the ticked set.

import { PATH_SEPARATOR } from "../../platform/buildPlatform";

export type LaunchOptionCategory = "performance" | "graphics" | "network" | "other";

export interface LaunchOptionFlag {
  /** Exactly as written into Steam. */
  flag: string;
  description: string;
  recommended: boolean;
  category: LaunchOptionCategory;
}

export const LAUNCH_OPTION_FLAGS: readonly LaunchOptionFlag[] = [
  { flag: "-novid", description: "Пропустить вступительный видеоролик Valve", recommended: true, category: "other" },
  { flag: "-nojoy", description: "Отключить поддержку джойстика (меньше CPU)", recommended: true, category: "performance" },
  { flag: "+exec autoexec", description: "Автозапуск autoexec.cfg при старте CS2", recommended: true, category: "other" },
  { flag: "+fps_max 0", description: "Снять лимит FPS в игре", recommended: true, category: "performance" },
  { flag: "-high", description: "Высокий приоритет процесса cs2.exe", recommended: false, category: "performance" },
  { flag: "-threads 8", description: "Количество рабочих потоков (подберите сами)", recommended: false, category: "performance" },
  { flag: "-refresh 144", description: "Принудительная частота обновления (замените на свою)", recommended: false, category: "graphics" },
  { flag: "-fullscreen", description: "Запуск в полноэкранном режиме", recommended: false, category: "graphics" },
  { flag: "-windowed", description: "Запуск в оконном режиме", recommended: false, category: "graphics" },
  { flag: "+cl_forcepreload 1", description: "Предзагрузить все модели/текстуры", recommended: false, category: "performance" },
  { flag: "-tickrate 128", description: "Tickrate для офлайн-серверов (128 tick)", recommended: false, category: "network" },
  { flag: "-allow_third_party_software", description: "Разрешить сторонний оверлей (для Overwolf и др.)", recommended: false, category: "other" },
];

/** In display order. */
export const LAUNCH_OPTION_CATEGORIES: readonly { id: LaunchOptionCategory; heading: string }[] = [
  { id: "performance", heading: "Производительность" },
  { id: "graphics", heading: "Графика" },
  { id: "network", heading: "Сеть" },
  { id: "other", heading: "Прочее" },
];

export const RECOMMENDED_FLAGS: readonly string[] = LAUNCH_OPTION_FLAGS.filter((f) => f.recommended).map((f) => f.flag);

/** Unticks a ticked flag, else appends it at the end. */
export const toggleFlag = (ticked: readonly string[], flag: string): string[] =>
  ticked.includes(flag) ? ticked.filter((f) => f !== flag) : [...ticked, flag];

/**
 * Every offered flag that stands in Steam's options as whole words, in table order. A flag inside
 * a longer option ("-high" in "-highpriority") is not ticked: saving would then add it.
 */
export const flagsFoundIn = (options: string): string[] =>
  LAUNCH_OPTION_FLAGS.filter((f) => flagPattern(f.flag).test(options)).map((f) => f.flag);

/**
 * The Steam root a profile lies in: its cfg folder less "userdata/<id>/730/local/cfg", with this
 * platform's separator. That is where Steam keeps the account's launch options; the game's own
 * folder may lie in a library on another drive, which holds no userdata.
 */
export function steamRootFromProfile(userdataCfgPath: string): string {
  return userdataCfgPath.replaceAll("\\", "/").split("/").slice(0, -5).join(PATH_SEPARATOR);
}

const COMMAND = "%command%";

/** A flag as whole words, with the blanks before it: its words apart by any blanks, ended by a blank or the end. */
function flagPattern(flag: string) {
  const words = flag.split(" ").map((word) => word.replace(/[+.*?^$()[\]{}|\\]/g, "\\$&"));
  return new RegExp(`(^|\\s+)${words.join("\\s+")}(?=\\s|$)`, "g");
}

/**
 * What saving writes: Steam's options with only the offered flags changed. An offered flag that is
 * not ticked is taken out and a ticked one Steam lacks is added at the end; every other option
 * stays where it was. A wrapper and what precedes "%command%" are the player's and stay as they
 * are; the game's flags follow it.
 */
export function launchOptionsToSave(current: string | null, ticked: readonly string[]): string {
  const text = current ?? "";
  const command = text.indexOf(COMMAND);
  const head = command < 0 ? "" : text.slice(0, command + COMMAND.length);
  const args = text.slice(head.length);
  let rest = args;
  for (const { flag } of LAUNCH_OPTION_FLAGS) if (!ticked.includes(flag)) rest = rest.replace(flagPattern(flag), "");
  if (!head && rest !== args) rest = rest.trimStart();
  let saved = head + rest;
  for (const flag of ticked) {
    if (flagPattern(flag).test(rest)) continue;
    saved = saved.trim() === "" ? flag : `${saved.trimEnd()} ${flag}`;
  }
  return saved;
}
