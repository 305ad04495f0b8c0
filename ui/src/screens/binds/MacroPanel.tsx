import { ChevronDown, ChevronRight, Plus } from "lucide-react";
import { useState } from "react";
import { BIND_CATEGORIES } from "./data/bindCategories";
import { BIND_MACROS, type BindMacro } from "./data/bindMacros";

interface Props {
  onAdd: (macro: BindMacro) => void;
}

const COLOR = new Map(BIND_CATEGORIES.map((category) => [category.id, category.color]));

/** The ready-made macros, one open at a time, each with its bind line and alias lines. */
export function MacroPanel({ onAdd }: Props) {
  const [open, setOpen] = useState<string | null>(null);
  return (
    <section className="flex flex-col gap-1">
      <h2 className="text-sm font-semibold">Макросы и алиасы</h2>
      {BIND_MACROS.map((macro) => {
        const expanded = open === macro.id;
        const Chevron = expanded ? ChevronDown : ChevronRight;
        return (
          <div key={macro.id} data-macro={macro.id} className="rounded-md border bg-card/40">
            <button
              type="button"
              aria-expanded={expanded}
              onClick={() => setOpen(expanded ? null : macro.id)}
              className="flex w-full items-start gap-2 px-2 py-1.5 text-left hover:bg-muted/50"
            >
              <span aria-hidden className="mt-1.5 size-2 shrink-0 rounded-full" style={{ background: COLOR.get(macro.category) }} />
              <span className="min-w-0 flex-1">
                <span className="block text-xs font-medium">{macro.label}</span>
                <span className="block text-[11px] text-muted-foreground">{macro.description}</span>
              </span>
              <Chevron aria-hidden className="mt-0.5 size-4 shrink-0" />
            </button>
            {expanded && (
              <div className="flex flex-col gap-1 border-t px-2 py-2 text-[11px]">
                <span className="text-muted-foreground">Бинд:</span>
                <code className="break-all font-mono">
                  bind "{macro.defaultKey}" "{macro.bindAction}"
                </code>
                {macro.aliases.map((line) => (
                  <code key={line} className="break-all font-mono text-muted-foreground">
                    {line}
                  </code>
                ))}
                <button
                  type="button"
                  onClick={() => onAdd(macro)}
                  className="mt-1 inline-flex items-center gap-1 self-start rounded-md bg-primary px-2 py-1 text-xs font-medium text-primary-foreground"
                >
                  <Plus aria-hidden className="size-3.5" />
                  Добавить
                </button>
              </div>
            )}
          </div>
        );
      })}
    </section>
  );
}
