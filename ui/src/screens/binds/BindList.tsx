import { RotateCcw } from "lucide-react";
import { useMemo } from "react";
import type { Binds } from "../../stores/bindsStore";
import { categoryOf } from "./bindColors";
import { compareKeys } from "./bindText";
import { ink } from "../../styles/ink";

interface Props {
  binds: Readonly<Binds>;
  conflictingKeys: ReadonlySet<string>;
  selectedKey: string | null;
  onSelect: (key: string) => void;
  onReset: () => void;
}

/** Every bind sorted by key; keys in a conflict are marked, a click selects the key. */
export function BindList({ binds, conflictingKeys, selectedKey, onSelect, onReset }: Props) {
  const entries = useMemo(() => Object.entries(binds).sort(([a], [b]) => compareKeys(a, b)), [binds]);
  return (
    <section className="flex min-h-0 flex-col gap-1">
      <div className="flex items-center">
        <h2 className="text-sm font-semibold">
          {"Все бинды"} ({entries.length})
        </h2>
        <button type="button" aria-label="Сбросить бинды" title="Сбросить бинды" onClick={onReset} className="ml-auto rounded-md p-1 hover:bg-muted">
          <RotateCcw aria-hidden className="size-3.5" />
        </button>
      </div>
      <ul aria-label="Все бинды" className="max-h-60 overflow-y-auto">
        {entries.map(([key, command]) => {
          const conflict = conflictingKeys.has(key);
          return (
            <li key={key}>
              <button
                type="button"
                data-bind-row={key}
                data-conflict={conflict || undefined}
                data-no-runtime-i18n
                onClick={() => onSelect(key)}
                className={`flex w-full items-center gap-2 rounded px-1.5 py-0.5 text-left text-xs ${
                  key === selectedKey ? "bg-primary/15" : "hover:bg-muted/50"
                }`}
              >
                <span
                  className={`shrink-0 rounded px-1.5 font-mono ${conflict ? "bg-red-500/20 text-red-400" : "bg-muted"}`}
                >
                  {key}
                </span>
                <span className="truncate font-mono" style={{ color: ink(categoryOf(command).color) }}>
                  {command}
                </span>
              </button>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
