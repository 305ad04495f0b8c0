// The toolbar's jobs that reach the back end: load the game's configuration, reset to it, write the autoexec.

import { CommandBridge } from "../../bridge/commandBridge";
import type { Cs2Installation, CurrentConfig } from "../../bridge/types";
import { useAppDataStore } from "../../stores/appDataStore";
import { importConfigIntoStores } from "../../stores/configImport/importConfig";
import { useCrosshairStore } from "../../stores/crosshairStore";
import { useGameSettingsStore } from "../../stores/gameSettingsStore";
import { buildAutoexec, type GeneratedAutoexec } from "./autoexec/buildAutoexec";

export class ActionError extends Error {}

async function readConfig(detection: Cs2Installation | null): Promise<CurrentConfig | null> {
  if (!detection?.cfg_path) return null;
  return CommandBridge.readCurrentConfig(detection.cfg_path, detection.userdata_cfg_path);
}

/** Reads the game's files into the stores, keeping binds the game does not know. Returns the toast text. */
export async function loadFromCs2(detection: Cs2Installation | null): Promise<string> {
  const config = await readConfig(detection);
  if (!config) throw new ActionError("Конфиг CS2 не найден");
  importConfigIntoStores(config, "merge-binds");
  useAppDataStore.getState().setCs2Config(config);
  const entries = Object.keys(config.raw ?? {}).length;
  const binds = Object.keys(config.binds ?? {}).length;
  return `Загружено из CS2 · ${entries} параметров · ${binds} биндов`;
}

/** Drops unwritten edits: the stores become the configuration held, or read now when none is. */
export async function resetToCs2(detection: Cs2Installation | null): Promise<void> {
  const config = useAppDataStore.getState().cs2Config ?? (await readConfig(detection));
  if (!config) throw new ActionError("Сначала загрузите текущие настройки из CS2");
  importConfigIntoStores(config, "replace-binds");
  useAppDataStore.getState().setCs2Config(config);
}

/** The autoexec of what the editing stores hold now. */
export function generateCurrentAutoexec(): GeneratedAutoexec {
  const { hud, mouse, sound, game } = useGameSettingsStore.getState();
  return buildAutoexec({ crosshair: useCrosshairStore.getState().params, hud, mouse, sound, game, createdAt: new Date() });
}
