import type { AspectRatio, Fit } from "../viewmodelPlacement";

export interface StageScene {
  id: string;
  label: string;
  photograph: string;
}

/** In the order of the scene picker; the crosshair store's background is an index into it. */
export const STAGE_SCENES: readonly StageScene[] = [
  { id: "mirage", label: "Mirage", photograph: "/maps/mirage.jpg" },
  { id: "dust2", label: "Dust 2", photograph: "/maps/Dust_II.jpg" },
  { id: "inferno", label: "Inferno", photograph: "/maps/inferno.jpg" },
  { id: "anubis", label: "Anubis", photograph: "/maps/anubis.jpg" },
  { id: "nuke", label: "Nuke", photograph: "/maps/nuke.jpg" },
  { id: "aimrange", label: "3D Beta", photograph: "/maps/mirage.jpg" },
];

const AIM_RANGE = STAGE_SCENES[STAGE_SCENES.length - 1];
const MIRAGE = STAGE_SCENES[0];

/** The scene of a picker index; an index outside the list selects the aim range. */
export const sceneAt = (index: number): StageScene => STAGE_SCENES[index] ?? AIM_RANGE;

/** The photograph of a scene id; an id without one shows Mirage. */
export const scenePhotograph = (id: string): string =>
  STAGE_SCENES.find((scene) => scene.id === id)?.photograph ?? MIRAGE.photograph;

export type PreviewAspectModeId = "native" | "native-43" | "black-bars" | "stretched";

export interface PreviewAspectMode {
  id: PreviewAspectModeId;
  label: string;
  description: string;
  stageAspect: AspectRatio;
  gameAspect: AspectRatio;
  fit: Fit;
}

export const PREVIEW_ASPECT_MODES: readonly PreviewAspectMode[] = [
  { id: "native", label: "16:9 Native", description: "Обычный широкоформатный кадр без искажений.", stageAspect: "16:9", gameAspect: "16:9", fit: "contain" },
  { id: "native-43", label: "4:3 Native", description: "Чистый 4:3 viewport без широкого контейнера.", stageAspect: "4:3", gameAspect: "4:3", fit: "contain" },
  { id: "black-bars", label: "4:3 Black Bars", description: "4:3 внутри 16:9, как с черными полосами.", stageAspect: "16:9", gameAspect: "4:3", fit: "contain" },
  { id: "stretched", label: "4:3 Stretched", description: "4:3 растянут на 16:9, как stretched scaling.", stageAspect: "16:9", gameAspect: "4:3", fit: "stretch" },
];

/** Preview resolutions offered for each game aspect. */
export const PREVIEW_RESOLUTIONS: Readonly<Record<AspectRatio, readonly string[]>> = {
  "16:9": ["1280×720", "1920×1080", "2560×1440", "3840×2160"],
  "4:3": ["800×600", "1024×768", "1280×960", "1440×1080", "1280×1024"],
};

/** The stage is laid out at this size and then scaled into its frame. */
export const STAGE_BASE_SIZES: Readonly<Record<AspectRatio, { width: number; height: number }>> = {
  "16:9": { width: 960, height: 540 },
  "4:3": { width: 768, height: 576 },
};
