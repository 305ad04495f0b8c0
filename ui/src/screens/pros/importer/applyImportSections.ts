// Puts the chosen sections of a fetched page into the constructor's stores. A value
// the page does not give, or gives in a form not read here, leaves the store's value.

import type { ProPlayerSettings } from "../../../bridge/types";
import { useCrosshairStore, type CrosshairParams } from "../../../stores/crosshairStore";
import type { GameplaySettings, HudSettings, MouseSettings, VideoSettings } from "../../../stores/gameSettings/sections";
import { useGameSettingsStore } from "../../../stores/gameSettingsStore";
import {
  crosshairFromRawFields,
  fieldText,
  isWholeDecimal,
  leadingNumber,
  msaaSamplesFromLabel,
  rawFlag,
  rawNumber,
  type RawFields,
} from "../fields/rawFields";
import { SECTION_TEXTS } from "../prosTexts";
import { ALL_SECTION_IDS, type ImportSectionId } from "./importSections";
import {
  ASPECT_RATIO,
  DISPLAY_MODE,
  hudColorIndex,
  labelValue,
  LOW_LATENCY,
  QUALITY,
  SHADOW_QUALITY,
  TEXTURE_FILTERING,
} from "./labelTables";

type Setter<S> = <K extends keyof S>(field: K, value: S[K]) => void;

export interface ImportTarget {
  setParam: Setter<CrosshairParams>;
  setMouse: Setter<MouseSettings>;
  setHud: Setter<HudSettings>;
  setVideo: Setter<VideoSettings>;
  setGame: Setter<GameplaySettings>;
}

export function storeTarget(): ImportTarget {
  const { setMouse, setHud, setVideo, setGame } = useGameSettingsStore.getState();
  return { setParam: useCrosshairStore.getState().setParam, setMouse, setHud, setVideo, setGame };
}

/** Calls the setter for each value that is not undefined. */
function setEach<S>(set: Setter<S>, values: { [K in keyof S]?: S[K] }) {
  for (const field of Object.keys(values) as (keyof S)[]) {
    const value = values[field];
    if (value !== undefined) set(field, value as S[keyof S]);
  }
}

const CROSSHAIR_FIELDS = [
  "style",
  "size",
  "gap",
  "thickness",
  "dot",
  "color",
  "colorR",
  "colorG",
  "colorB",
  "alpha",
  "outline",
  "outlineThickness",
  "tStyle",
  "useAlpha",
] as const satisfies ReadonlyArray<keyof CrosshairParams>;

function applyCrosshair(raw: RawFields, target: ImportTarget) {
  const params = crosshairFromRawFields(raw);
  for (const field of CROSSHAIR_FIELDS) target.setParam(field, params[field]);
}

function applyMouse(raw: RawFields, target: ImportTarget) {
  setEach(target.setMouse, {
    sensitivity: rawNumber(raw, "sensitivity"),
    zoomSensitivity: rawNumber(raw, "zoom_sensitivity_ratio_mouse"),
  });
}

function applyHud(raw: RawFields, target: ImportTarget) {
  const color = fieldText(raw, "cl_hud_color") ?? "";
  setEach(target.setHud, {
    scale: rawNumber(raw, "hud_scaling"),
    radarScale: rawNumber(raw, "cl_radar_scale"),
    color: color === "" ? undefined : hudColorIndex(color),
    radarAlwaysCentered: rawFlag(raw, "cl_radar_always_centered"),
    radarRotate: rawFlag(raw, "cl_radar_rotate"),
    radarSquareWithScoreboard: rawFlag(raw, "cl_radar_square_with_scoreboard"),
    radarIconScaleMin: rawNumber(raw, "cl_radar_hud_scale"),
  });
}

/** A piece that is one plain decimal with nothing but blanks around it. */
const pieceNumber = (piece: string) => (isWholeDecimal(piece.trim()) ? Number(piece.trim()) : undefined);

/** "1920 x 1080" as width and height; nothing unless both are non-zero numbers ("900 (native)" is none). */
function resolutionOf(text: string): { resWidth: number; resHeight: number } | undefined {
  if (text === "") return undefined;
  const [width, height] = text.toLowerCase().split("x").map(pieceNumber);
  return width && height ? { resWidth: width, resHeight: height } : undefined;
}

function applyVideo(raw: RawFields, target: ImportTarget) {
  const text = (field: string) => fieldText(raw, field);
  const vsync = rawFlag(raw, "wait_for_vertical_sync");
  setEach(target.setVideo, {
    shadowQuality: labelValue(SHADOW_QUALITY, text("global_shadow_quality")),
    textureDetail: labelValue(QUALITY, text("model_texture_detail")),
    textureFilterQuality: labelValue(TEXTURE_FILTERING, text("texture_filtering_mode")),
    shaderQuality: labelValue(QUALITY, text("shader_detail")),
    particleDetail: labelValue(QUALITY, text("particle_detail")),
    msaaSamples: msaaSamplesFromLabel(text("multisampling_anti-aliasing_mode") ?? text("multisampling_anti_aliasing_mode")),
    vsync: vsync === undefined ? undefined : vsync ? 1 : 0,
    lowLatency: labelValue(LOW_LATENCY, text("nvidia_reflex_low_latency")),
    displayMode: labelValue(DISPLAY_MODE, text("display_mode")),
    aspectRatioMode: labelValue(ASPECT_RATIO, text("aspect_ratio")),
  });
  const maxFps = leadingNumber(text("max_fps"));
  if (maxFps !== undefined && maxFps > 0) target.setGame("fpsMax", maxFps);
  setEach(target.setVideo, resolutionOf(text("resolution") ?? "") ?? {});
}

function applyGame(raw: RawFields, target: ImportTarget) {
  const hints = rawFlag(raw, "gameinstructor_enable");
  setEach(target.setGame, {
    fpsMax: rawNumber(raw, "fps_max") ?? rawNumber(raw, "max_fps"),
    fpsMaxMenu: rawNumber(raw, "fps_max_menu"),
    rate: rawNumber(raw, "rate"),
    interpRatio: rawNumber(raw, "cl_interp_ratio"),
    teamIdOverheadMode: rawNumber(raw, "cl_teamid_overhead_mode"),
    showObserverCrosshair: rawNumber(raw, "cl_show_observer_crosshair"),
    playerVisibilityMode: rawNumber(raw, "r_player_visibility_mode"),
    autoWeaponSwitch: rawFlag(raw, "cl_autowepswitch"),
    disableFreezecam: rawFlag(raw, "cl_disablefreezecam"),
    teammateColorsShow: rawFlag(raw, "cl_teammate_colors_show"),
    sniperDelayUnscope: rawFlag(raw, "cl_sniper_delay_unscope"),
    sanitizePlayerNames: rawFlag(raw, "cl_sanitize_player_names"),
    deathNoticesShowNumbers: rawFlag(raw, "cl_deathnotices_show_numbers"),
    drawTracersFirstperson: rawFlag(raw, "r_drawtracers_firstperson"),
    disableHints: hints === undefined ? undefined : !hints,
  });
}

const APPLY: Record<ImportSectionId, (raw: RawFields, target: ImportTarget) => void> = {
  crosshair: applyCrosshair,
  mouse: applyMouse,
  hud: applyHud,
  video: applyVideo,
  game: applyGame,
};

/** Applies the selected sections in their fixed order; answers the words of the sections applied. */
export function applyImportSections(
  record: Pick<ProPlayerSettings, "raw_fields">,
  selected: ReadonlySet<ImportSectionId>,
  target: ImportTarget = storeTarget(),
): string[] {
  const raw: RawFields = record.raw_fields ?? {};
  return ALL_SECTION_IDS.filter((id) => selected.has(id)).map((id) => {
    APPLY[id](raw, target);
    return SECTION_TEXTS[id].word;
  });
}
