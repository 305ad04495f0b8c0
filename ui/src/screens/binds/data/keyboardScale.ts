// Sizes of the drawn keyboard in key units. At full width a unit is 2.65 rem; when the
// keyboard has less room, every size shrinks with the unit so the four groups stay whole.

import { GAP, type KeyGroupId, type KeyRow } from "./keyboardLayout";

export const FULL_UNIT_REM = 2.65;

const inUnits = (rem: number) => rem / FULL_UNIT_REM;

export const KEY_HEIGHT = inUnits(2.25);
export const KEY_GAP = inUnits(0.25);
export const GROUP_GAP = inUnits(1.5);
export const SIDE_PADDING = inUnits(1);
export const GAP_WIDTH = 0.5;

/** A row's width: its keys and half-unit gaps, and the spaces between them. */
function rowWidth(row: KeyRow): number {
  const items = row.reduce((sum, item) => sum + (item === GAP ? GAP_WIDTH : item.width), 0);
  return items + KEY_GAP * Math.max(0, row.length - 1);
}

/** The height of `rows` rows of keys, in units. */
export const rowsHeight = (rows: number) => rows * KEY_HEIGHT + Math.max(0, rows - 1) * KEY_GAP;

/** The whole drawing's width in units, side padding included. */
export function keyboardWidth(groups: ReadonlyArray<{ id: KeyGroupId; rows: readonly KeyRow[] }>): number {
  const blocks = groups.reduce((sum, group) => sum + Math.max(...group.rows.map(rowWidth)), 0);
  return blocks + GROUP_GAP * Math.max(0, groups.length - 1) + 2 * SIDE_PADDING;
}
