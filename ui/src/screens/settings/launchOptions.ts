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

/** The ticked flags in the order they were ticked, joined by blanks. */
export const launchOptionsText = (ticked: readonly string[]) => ticked.join(" ");

/** Unticks a ticked flag, else appends it at the end. */
export const toggleFlag = (ticked: readonly string[], flag: string): string[] =>
  ticked.includes(flag) ? ticked.filter((f) => f !== flag) : [...ticked, flag];

/** Every offered flag whose text occurs anywhere in Steam's options, in table order. */
export const flagsFoundIn = (options: string): string[] =>
  LAUNCH_OPTION_FLAGS.filter((f) => options.includes(f.flag)).map((f) => f.flag);

/**
 * The Steam folder of a game installed in Steam's own library: the install path less its
 * last three parts (steamapps, common, the game's folder), with this platform's separator.
 */
export function steamFolderFromInstall(installPath: string): string {
  return installPath.replaceAll("\\", "/").split("/").slice(0, -3).join(PATH_SEPARATOR);
}
