import { Trash2 } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import type { Binds } from "../../stores/bindsStore";
import { categoryOf } from "./bindColors";
import { BindPalette } from "./BindPalette";
import { ink } from "../../styles/ink";

interface Props {
  keyName: string;
  binds: Readonly<Binds>;
  onApply: (command: string) => void;
  onRemove: () => void;
  onClose: () => void;
}

/** The selected key's command: typed, or picked from the palette. */
export function BindEditor({ keyName, binds, onApply, onRemove, onClose }: Props) {
  const command = binds[keyName];
  const [text, setText] = useState(command ?? "");
  const field = useRef<HTMLInputElement>(null);

  useEffect(() => {
    setText(binds[keyName] ?? "");
    field.current?.focus();
  }, [keyName, binds]);

  const category = command === undefined ? null : categoryOf(command);
  const pick = (action: string) => {
    setText(action);
    onApply(action);
  };

  return (
    <section aria-label="Редактор бинда" className="flex flex-col gap-3 rounded-lg border bg-card/60 p-4">
      <header className="flex items-center gap-2">
        <span data-no-runtime-i18n className="rounded bg-muted px-2 py-0.5 font-mono text-sm font-semibold">
          {keyName}
        </span>
        {category && (
          <span
            data-no-runtime-i18n
            className="truncate rounded px-2 py-0.5 font-mono text-xs"
            style={{ color: ink(category.color), background: category.bg }}
          >
            {command}
          </span>
        )}
        <button type="button" aria-label="Закрыть" onClick={onClose} className="ml-auto rounded-md px-2 py-0.5 hover:bg-muted">
          ✕
        </button>
      </header>
      <div className="flex gap-2">
        <input
          ref={field}
          aria-label="Команда"
          value={text}
          onChange={(event) => setText(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === "Enter") onApply(text);
          }}
          placeholder="Введите команду..."
          spellCheck={false}
          className="h-9 min-w-0 flex-1 rounded-md border bg-background px-3 font-mono text-sm"
        />
        <button type="button" onClick={() => onApply(text)} className="h-9 rounded-md bg-primary px-3 text-sm font-medium text-primary-foreground">
          Применить
        </button>
        {command !== undefined && (
          <button
            type="button"
            aria-label="Удалить бинд"
            onClick={onRemove}
            className="h-9 rounded-md border border-red-500/40 bg-red-500/10 px-2.5 text-red-400 hover:bg-red-500/20"
          >
            <Trash2 aria-hidden className="size-4" />
          </button>
        )}
      </div>
      <BindPalette current={command} onPick={pick} />
    </section>
  );
}
