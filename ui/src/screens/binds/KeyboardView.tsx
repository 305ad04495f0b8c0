import type { Binds } from "../../stores/bindsStore";
import { categoryOf } from "./bindColors";
import { GAP, KEY_GROUPS, type KeyDef, type KeyGroupId, type KeyRow } from "./data/keyboardLayout";

interface Props {
  binds: Readonly<Binds>;
  selectedKey: string | null;
  onKey: (key: string) => void;
}

const UNIT_REM = 2.65;

function DrawnKey({ def, command, selected, onKey }: { def: KeyDef; command: string | undefined; selected: boolean; onKey: (key: string) => void }) {
  const id = def.cs2.toUpperCase();
  const width = `${def.width * UNIT_REM}rem`;
  const category = command === undefined ? null : categoryOf(command);
  const style = selected
    ? undefined
    : category
      ? { background: category.bg, borderColor: category.border, color: category.color }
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
      aria-label={id}
      aria-pressed={selected}
      onClick={() => onKey(id)}
      style={{ width, minWidth: width, ...style }}
      className={`group relative h-9 shrink-0 rounded-md border font-mono text-[10px] hover:brightness-125 ${look}`}
    >
      {def.display}
      {category && !selected && (
        <span
          data-no-runtime-i18n
          className="pointer-events-none absolute bottom-full left-1/2 z-10 mb-1 hidden -translate-x-1/2 whitespace-nowrap rounded bg-popover px-1.5 py-0.5 text-[10px] text-popover-foreground shadow group-hover:block"
        >
          {command}
        </span>
      )}
    </button>
  );
}

function Row({ row, props, className }: { row: KeyRow; props: Props; className: string }) {
  return (
    <div className={`flex gap-1 ${className}`}>
      {row.map((item, index) =>
        item === GAP ? (
          <span key={`gap-${index}`} aria-hidden style={{ width: `${UNIT_REM / 2}rem` }} className="shrink-0" />
        ) : (
          <DrawnKey
            key={item.cs2}
            def={item}
            command={props.binds[item.cs2.toUpperCase()]}
            selected={props.selectedKey === item.cs2.toUpperCase()}
            onKey={props.onKey}
          />
        ),
      )}
    </div>
  );
}

// Navigation and keypad start level with the number row; the arrows sit level with the bottom row.
const GROUP_LAYOUT: Record<KeyGroupId, string> = {
  main: "flex flex-col gap-1",
  navigation: "flex flex-col gap-1 pt-10",
  keypad: "flex flex-col gap-1 pt-10",
  mouse: "flex flex-col items-center gap-1",
};

function rowClass(group: KeyGroupId, row: KeyRow, index: number): string {
  const centred = group !== "main" && row.length === 1 ? "justify-center" : "";
  return group === "navigation" && index === 2 ? `${centred} mt-auto` : centred;
}

/** The drawn keys: main block, navigation block, keypad and mouse in one scrollable row (room above for tooltips). */
export function KeyboardView(props: Props) {
  return (
    <div className="flex gap-6 overflow-x-auto rounded-lg border bg-card/60 px-4 pb-4 pt-8" aria-label="Клавиатура" role="group">
      {KEY_GROUPS.map((group) => (
        <div key={group.id} data-group={group.id} className={GROUP_LAYOUT[group.id]}>
          {group.id === "mouse" && <div className="mb-1 text-xs text-muted-foreground">Мышь</div>}
          {group.rows.map((row, index) => (
            <Row key={index} row={row} props={props} className={rowClass(group.id, row, index)} />
          ))}
        </div>
      ))}
    </div>
  );
}
