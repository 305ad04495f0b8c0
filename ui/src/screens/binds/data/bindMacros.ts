// Ready-made binds with the alias lines they need; the category only colours the macro's dot.

import type { BindCategoryId } from "./bindCategories";

export interface BindMacro {
  id: string;
  label: string;
  description: string;
  category: BindCategoryId;
  aliases: readonly string[];
  defaultKey: string;
  bindAction: string;
}

export const BIND_MACROS: readonly BindMacro[] = [
  {
    id: "jumpthrow",
    label: "Jump-throw",
    description: "Прыжок + бросок гранаты одновременно",
    category: "grenade",
    aliases: ["alias \"+jumpthrow\" \"+jump;-attack\"", "alias \"-jumpthrow\" \"-jump\""],
    defaultKey: "ALT",
    bindAction: "+jumpthrow",
  },
  {
    id: "crouchjump",
    label: "Crouch-jump",
    description: "Прыжок + приседание (для бустов)",
    category: "movement",
    aliases: ["alias \"+crouchjump\" \"+jump;+duck\"", "alias \"-crouchjump\" \"-jump;-duck\""],
    defaultKey: "MOUSE4",
    bindAction: "+crouchjump",
  },
  {
    id: "cleardecals_shift",
    label: "Shift + очистка декалей",
    description: "r_cleardecals при ходьбе (как у vornik)",
    category: "misc",
    aliases: [],
    defaultKey: "SHIFT",
    bindAction: "+speed;r_cleardecals",
  },
  {
    id: "cleardecals_ctrl",
    label: "Ctrl + очистка декалей",
    description: "r_cleardecals при приседании (как у vornik)",
    category: "misc",
    aliases: [],
    defaultKey: "CTRL",
    bindAction: "+duck;r_cleardecals",
  },
  {
    id: "radar_toggle",
    label: "Toggle радар",
    description: "Переключение масштаба радара 0.7 ↔ 1",
    category: "utility",
    aliases: [],
    defaultKey: "CAPSLOCK",
    bindAction: "toggle cl_radar_scale 0.7 1",
  },
  {
    id: "crosshair_peek",
    label: "Wide crosshair при пике",
    description: "Большой прицел для пика (как у vornik)",
    category: "misc",
    aliases: [],
    defaultKey: "KP_MINUS",
    bindAction: "cl_crosshairsize 1000",
  },
  {
    id: "crosshair_reset",
    label: "Сброс прицела",
    description: "Восстановить обычный размер прицела",
    category: "misc",
    aliases: [],
    defaultKey: "KP_PLUS",
    bindAction: "cl_crosshairsize 1",
  },
  {
    id: "slot1_primary",
    label: "Slot1",
    description: "Primary weapon slot; writes a plain CS2 slot1 bind.",
    category: "attack",
    aliases: [],
    defaultKey: "1",
    bindAction: "slot1",
  },
  {
    id: "mwheel_jump",
    label: "Колёсико = прыжок",
    description: "MWHEELUP/DOWN → +jump (pro стиль)",
    category: "movement",
    aliases: [],
    defaultKey: "MWHEELUP",
    bindAction: "+jump",
  },
];
