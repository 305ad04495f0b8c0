import { CLOSING_COMMAND, fileLines } from "../../../autoexec/autoexecLayout";
import { filterAutoexecLines, type GeneratedAutoexec } from "../../../autoexec/filterAutoexecLines";
import { russianDateTime } from "../../../format/russianDate";
import { DEFAULT_CROSSHAIR_PARAMS, type CrosshairParams } from "../../../stores/crosshairStore";
import {
  DEFAULT_GAMEPLAY,
  DEFAULT_HUD,
  DEFAULT_MOUSE,
  DEFAULT_SOUND,
  type GameplaySettings,
  type HudSettings,
  type MouseSettings,
  type SoundSettings,
} from "../../../stores/gameSettings/sections";
import { conformRecord } from "../../../stores/persistence";

export interface AutoexecSource {
  crosshair: CrosshairParams;
  hud: HudSettings;
  mouse: MouseSettings;
  sound: SoundSettings;
  game: GameplaySettings;
  createdAt: Date;
}

/** The raw lines of autoexec.cfg before the catalogue filter. */
export function rawAutoexecLines(source: AutoexecSource): string[] {
  // A value of the wrong kind (an old or edited store) is written as its default.
  const sections: string[][] = [
    fileLines("crosshair", conformRecord(DEFAULT_CROSSHAIR_PARAMS, source.crosshair)),
    fileLines("hud", conformRecord(DEFAULT_HUD, source.hud)),
    fileLines("mouse", conformRecord(DEFAULT_MOUSE, source.mouse)),
    fileLines("sound", conformRecord(DEFAULT_SOUND, source.sound)),
    fileLines("game", conformRecord(DEFAULT_GAMEPLAY, source.game)),
  ];
  return [
    "// Varnholt - autoexec.cfg",
    `// Создан: ${russianDateTime(source.createdAt)}`,
    'echo ">>> Varnholt: loading config..."',
    "",
    ...sections.flatMap((section) => [...section, ""]),
    CLOSING_COMMAND.command,
    'echo ">>> Config loaded!"',
  ];
}

export function buildAutoexec(source: AutoexecSource): GeneratedAutoexec {
  return filterAutoexecLines(rawAutoexecLines(source));
}

export type { GeneratedAutoexec } from "../../../autoexec/filterAutoexecLines";
