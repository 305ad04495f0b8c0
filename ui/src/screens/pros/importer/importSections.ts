// The five parts of a pro player's page the import can apply, and the raw fields each counts and previews.

import { Crosshair, Gamepad2, Monitor, MousePointer2, type LucideIcon } from "lucide-react";
import { SECTION_TEXTS } from "../prosTexts";

export type ImportSectionId = "crosshair" | "mouse" | "hud" | "video" | "game";

export interface ProImportSection {
  id: ImportSectionId;
  label: string;
  icon: LucideIcon;
  fields: readonly string[];
}

export const IMPORT_SECTIONS: readonly ProImportSection[] = [
  {
    id: "crosshair",
    label: SECTION_TEXTS.crosshair.label,
    icon: Crosshair,
    fields: [
      "cl_crosshairstyle",
      "cl_crosshairsize",
      "cl_crosshairgap",
      "cl_crosshairthickness",
      "cl_crosshairdot",
      "cl_crosshaircolor",
      "cl_crosshairalpha",
      "cl_crosshair_drawoutline",
      "cl_crosshair_t",
      "cl_crosshairusealpha",
    ],
  },
  { id: "mouse", label: SECTION_TEXTS.mouse.label, icon: MousePointer2, fields: ["sensitivity", "zoom_sensitivity_ratio_mouse"] },
  {
    id: "hud",
    label: SECTION_TEXTS.hud.label,
    icon: Monitor,
    fields: [
      "hud_scaling",
      "cl_hud_color",
      "cl_radar_always_centered",
      "cl_radar_rotate",
      "cl_radar_square_with_scoreboard",
      "cl_radar_hud_scale",
      "cl_radar_scale",
    ],
  },
  {
    id: "video",
    label: SECTION_TEXTS.video.label,
    icon: Monitor,
    fields: [
      "resolution",
      "display_mode",
      "aspect_ratio",
      "scaling_mode",
      "global_shadow_quality",
      "model_texture_detail",
      "texture_filtering_mode",
      "shader_detail",
      "particle_detail",
      "ambient_occlusion",
      "multisampling_anti-aliasing_mode",
      "wait_for_vertical_sync",
      "nvidia_reflex_low_latency",
      "boost_player_contrast",
      "max_fps",
    ],
  },
  {
    id: "game",
    label: SECTION_TEXTS.game.label,
    icon: Gamepad2,
    fields: [
      "fps_max",
      "fps_max_menu",
      "max_fps",
      "rate",
      "cl_interp_ratio",
      "cl_autowepswitch",
      "cl_disablefreezecam",
      "gameinstructor_enable",
      "cl_teammate_colors_show",
      "cl_teamid_overhead_mode",
      "cl_show_observer_crosshair",
      "cl_sniper_delay_unscope",
      "cl_sanitize_player_names",
      "cl_deathnotices_show_numbers",
      "r_drawtracers_firstperson",
      "r_player_visibility_mode",
    ],
  },
];

export const ALL_SECTION_IDS: readonly ImportSectionId[] = IMPORT_SECTIONS.map((section) => section.id);
