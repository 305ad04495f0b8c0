// A card refreshed from its player page: what the page gives over the built-in card.

import type { ProPlayerSettings } from "../../../bridge/types";
import { russianDateTime } from "../../../format/russianDate";
import {
  crosshairFromRawFields,
  fieldText,
  firstBoolean,
  firstFiniteNumber,
  msaaSamplesFromLabel,
  parseResolutionText,
  rawFlag,
  rawNumber,
  shadowLabelFromText,
  textureLabelFromText,
  type RawFields,
} from "../fields/rawFields";
import { TEXTS } from "../prosTexts";
import type { ProCard, ProCrosshair, ProMouse, ProVideo } from "./proCard";

const MAX_TEAM_LENGTH = 40;
const MAX_NOTES = 3;

/** The page's team unless it is empty, too long or a placeholder. */
function fetchedTeam(team: unknown): string | undefined {
  if (typeof team !== "string") return undefined;
  const trimmed = team.trim();
  const lower = trimmed.toLowerCase();
  if (!trimmed || trimmed.length > MAX_TEAM_LENGTH) return undefined;
  if (lower === "team" || lower === "unknown" || lower.includes("settings")) return undefined;
  return trimmed;
}

const present = (raw: RawFields, field: string) => (fieldText(raw, field) ?? "") !== "";
const textOf = (value: unknown) => (typeof value === "string" ? value : undefined);

function mergedCrosshair(card: ProCrosshair, fetched: ProPlayerSettings, raw: RawFields): ProCrosshair {
  const parsed = crosshairFromRawFields(raw);
  const when = <T,>(field: string, value: T) => (present(raw, field) ? value : undefined);
  const merged: ProCrosshair = {
    ...card,
    style: firstFiniteNumber(fetched.crosshair_style, when("cl_crosshairstyle", parsed.style)) ?? card.style,
    size: firstFiniteNumber(fetched.crosshair_size, rawNumber(raw, "cl_crosshairsize")) ?? card.size,
    gap: firstFiniteNumber(fetched.crosshair_gap, rawNumber(raw, "cl_crosshairgap")) ?? card.gap,
    thickness: firstFiniteNumber(fetched.crosshair_thickness, rawNumber(raw, "cl_crosshairthickness")) ?? card.thickness,
    dot: firstBoolean(fetched.crosshair_dot, when("cl_crosshairdot", parsed.dot)) ?? card.dot,
    color: firstFiniteNumber(fetched.crosshair_color, when("cl_crosshaircolor", parsed.color)) ?? card.color,
    alpha: firstFiniteNumber(fetched.crosshair_alpha, rawNumber(raw, "cl_crosshairalpha")) ?? card.alpha,
    outline: firstBoolean(fetched.crosshair_outline, when("cl_crosshair_drawoutline", parsed.outline)) ?? card.outline,
    tStyle: firstBoolean(fetched.crosshair_t_style, when("cl_crosshair_t", parsed.tStyle)) ?? card.tStyle,
    useAlpha: firstBoolean(fetched.crosshair_use_alpha, when("cl_crosshairusealpha", parsed.useAlpha)) ?? card.useAlpha,
  };
  const optional: Array<[keyof ProCrosshair, number | undefined]> = [
    ["colorR", firstFiniteNumber(fetched.crosshair_color_r, rawNumber(raw, "cl_crosshaircolor_r"))],
    ["colorG", firstFiniteNumber(fetched.crosshair_color_g, rawNumber(raw, "cl_crosshaircolor_g"))],
    ["colorB", firstFiniteNumber(fetched.crosshair_color_b, rawNumber(raw, "cl_crosshaircolor_b"))],
    [
      "outlineThickness",
      firstFiniteNumber(fetched.crosshair_outline_thickness, rawNumber(raw, "cl_crosshair_outlinethickness")),
    ],
  ];
  for (const [field, value] of optional) if (value !== undefined) Object.assign(merged, { [field]: value });
  const shareCode = textOf(fetched.crosshair_share_code);
  if (shareCode !== undefined) merged.shareCode = shareCode;
  return merged;
}

function mergedMouse(card: ProMouse, fetched: ProPlayerSettings, raw: RawFields): ProMouse {
  return {
    ...card,
    dpi: firstFiniteNumber(fetched.dpi, rawNumber(raw, "dpi")) ?? card.dpi,
    sensitivity: firstFiniteNumber(fetched.sensitivity, rawNumber(raw, "sensitivity")) ?? card.sensitivity,
    zoomSensitivity:
      firstFiniteNumber(fetched.zoom_sensitivity, rawNumber(raw, "zoom_sensitivity_ratio_mouse")) ?? card.zoomSensitivity,
    pollingRate: firstFiniteNumber(fetched.polling_rate, rawNumber(raw, "hz")) ?? card.pollingRate,
  };
}

function mergedVideo(card: ProVideo, fetched: ProPlayerSettings, raw: RawFields): ProVideo {
  const resolution = parseResolutionText(fieldText(raw, "resolution"));
  const text = (record: unknown, field: string) => textOf(record) ?? fieldText(raw, field);
  const msaaLabel = fieldText(raw, "multisampling_anti_aliasing_mode") ?? fieldText(raw, "multisampling_anti-aliasing_mode");
  const samples = msaaSamplesFromLabel(msaaLabel);
  const merged: ProVideo = {
    ...card,
    resolutionW: firstFiniteNumber(fetched.resolution_w, resolution?.width) ?? card.resolutionW,
    resolutionH: firstFiniteNumber(fetched.resolution_h, resolution?.height) ?? card.resolutionH,
    aspectRatio: text(fetched.aspect_ratio, "aspect_ratio") ?? card.aspectRatio,
    displayMode: text(fetched.display_mode, "display_mode") ?? card.displayMode,
    shadows: shadowLabelFromText(fieldText(raw, "global_shadow_quality"), card.shadows),
    textures: textureLabelFromText(fieldText(raw, "model_texture_detail"), card.textures),
    msaa: samples === undefined ? card.msaa : samples > 0,
    vsync: rawFlag(raw, "wait_for_vertical_sync") ?? card.vsync,
  };
  const scalingMode = text(fetched.scaling_mode, "scaling_mode");
  if (scalingMode !== undefined) merged.scalingMode = scalingMode;
  return merged;
}

function mergedNotes(card: ProCard, siteName: string, now: Date): string[] {
  const prefix = `${TEXTS.notableRefreshed}${siteName}`;
  const kept = card.notable.filter((note) => !note.startsWith(prefix)).slice(0, MAX_NOTES);
  return [`${prefix}: ${russianDateTime(now)}`, ...kept];
}

/** The built-in card with what the fetched record gives; the rest stays the card's. */
export function mergeFetchedIntoCard(card: ProCard, fetched: ProPlayerSettings, siteName: string, now = new Date()): ProCard {
  const raw: RawFields = fetched.raw_fields && typeof fetched.raw_fields === "object" ? fetched.raw_fields : {};
  return {
    ...card,
    team: fetchedTeam(fetched.team) ?? card.team,
    sourceUrl: textOf(fetched.source_url) ?? card.sourceUrl,
    settingsUpdatedAt: now.toISOString(),
    crosshair: mergedCrosshair(card.crosshair, fetched, raw),
    mouse: mergedMouse(card.mouse, fetched, raw),
    video: mergedVideo(card.video, fetched, raw),
    notable: mergedNotes(card, siteName, now),
  };
}
