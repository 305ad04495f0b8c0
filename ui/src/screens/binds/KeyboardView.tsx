import type { CSSProperties } from "react";
import type { Binds } from "../../stores/bindsStore";
import { categoryOf } from "./bindColors";
import { GAP, KEY_GROUPS, type KeyDef, type KeyGroupId, type KeyRow } from "./data/keyboardLayout";
import {
  FULL_UNIT_REM,
  GAP_WIDTH,
  GROUP_GAP,
  KEY_GAP,
  KEY_HEIGHT,
  SIDE_PADDING,
  keyboardWidth,
  rowsHeight,
} from "./data/keyboardScale";
import { ink } from "../../styles/ink";

interface Props {
  binds: Readonly<Binds>;
  selectedKey: string | null;
  onKey: (key: string) => void;
}

/** A length of `n` key units. */
const units = (n: number) => `calc(var(--key-unit) * ${n})`;

// The unit shrinks below its full size when the container is narrower than the whole drawing.
const SCALED: CSSProperties = {
  ["--key-unit" as string]: `min(${FULL_UNIT_REM}rem, (100cqw - 2px) / ${keyboardWidth(KEY_GROUPS)})`,
  columnGap: units(GROUP_GAP),
  paddingInline: units(SIDE_PADDING),
};

interface KeyProps {
  def: KeyDef;
  command: string | undefined;
  selected: boolean;
  /** The first key of a row: its tooltip starts at the key instead of centring on it. */
  rowStart: boolean;
  onKey: (key: string) => void;
}

/** A key reads as drawn, followed by the game's name for it where that differs ("Esc (ESCAPE)"). */
const spokenName = (display: string, id: string) =>
  display.toUpperCase() === id ? display : `${display} (${id})`;

function DrawnKey({ def, command, selected, rowStart, onKey }: KeyProps) {
  const id = def.cs2.toUpperCase();
  const width = units(def.width);
  const category = command === undefined ? null : categoryOf(command);
  const style = selected
    ? undefined
    : category
      ? { background: category.bg, borderColor: category.border, color: ink(category.color) }
      : { borderColor: "rgba(148,163,184,0.2)" };
  const look = selected
    ? "border-primary bg-primary text-primary-foreground"
    : category
      ? ""
      : "bg-transparent text-muted-foreground";
  return (
    <button
      type="button"
      data-key={id}
      aria-label={spokenName(def.display, id)}
      aria-pressed={selected}
      onClick={() => onKey(id)}
      style={{ width, minWidth: width, height: units(KEY_HEIGHT), fontSize: `min(10px, ${units(0.36)})`, ...style }}
      className={`group relative shrink-0 rounded-md border font-mono hover:brightness-125 ${look}`}
    >
      {def.display}
      {category && !selected && (
        <span
          data-no-runtime-i18n
          className={`pointer-events-none absolute bottom-full z-10 mb-1 hidden whitespace-nowrap rounded bg-popover px-1.5 py-0.5 text-[10px] text-popover-foreground shadow group-hover:block ${
            rowStart ? "left-0" : "left-1/2 -translate-x-1/2"
          }`}
        >
          {command}
        </span>
      )}
    </button>
  );
}

function Row({ row, props, className }: { row: KeyRow; props: Props; className: string }) {
  return (
    <div className={`flex ${className}`} style={{ columnGap: units(KEY_GAP) }}>
      {row.map((item, index) =>
        item === GAP ? (
          <span key={`gap-${index}`} aria-hidden style={{ width: units(GAP_WIDTH) }} className="shrink-0" />
        ) : (
          <DrawnKey
            key={item.cs2}
            def={item}
            command={props.binds[item.cs2.toUpperCase()]}
            selected={props.selectedKey === item.cs2.toUpperCase()}
            rowStart={index === 0}
            onKey={props.onKey}
          />
        ),
      )}
    </div>
  );
}

// Navigation and keypad start level with the number row; the arrows sit level with the bottom row.
const ROW_DOWN = units(KEY_HEIGHT + KEY_GAP);

function groupStyle(group: KeyGroupId): CSSProperties {
  const rows = { rowGap: units(KEY_GAP) };
  return group === "navigation" || group === "keypad" ? { ...rows, paddingTop: ROW_DOWN } : rows;
}

function rowClass(group: KeyGroupId, row: KeyRow, index: number): string {
  const centred = group !== "main" && row.length === 1 ? "justify-center" : "";
  return group === "navigation" && index === 2 ? `${centred} mt-auto` : centred;
}

// The main block's rows set the drawing's height; the other blocks fit within them.
const MAIN_ROWS = KEY_GROUPS.find((group) => group.id === "main")?.rows.length ?? 0;
// The frame's size is set, not taken from the keys, so that laying out the keys stays inside the
// frame. Room above the keys for their tooltips.
const FRAME: CSSProperties = {
  ...SCALED,
  width: `calc(${units(keyboardWidth(KEY_GROUPS))} + 2px)`,
  height: `calc(${units(rowsHeight(MAIN_ROWS))} + 3rem + 2px)`,
  paddingTop: "2rem",
  paddingBottom: "1rem",
  contain: "size layout",
};

/**
 * The drawn keys: main block, navigation block, keypad and mouse side by side (room above for tooltips).
 * The whole drawing always fits the width it has: it is drawn at full size where there is room
 * and scaled down where there is not, never cut or scrolled.
 */
export function KeyboardView(props: Props) {
  return (
    <div className="@container shrink-0">
      <div className="flex max-w-full rounded-lg border bg-card/60" style={FRAME} aria-label="Клавиатура" role="group" data-keyboard>
        {KEY_GROUPS.map((group) => (
          <div
            key={group.id}
            data-group={group.id}
            className={`flex flex-col ${group.id === "mouse" ? "items-center" : ""}`}
            style={groupStyle(group.id)}
          >
            {group.id === "mouse" && <div className="mb-1 text-xs text-muted-foreground">Мышь</div>}
            {group.rows.map((row, index) => (
              <Row key={index} row={row} props={props} className={rowClass(group.id, row, index)} />
            ))}
          </div>
        ))}
      </div>
    </div>
  );
}
