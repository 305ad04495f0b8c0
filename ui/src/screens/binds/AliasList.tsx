import { Trash2 } from "lucide-react";

interface Props {
  aliases: readonly string[];
  onClear: () => void;
}

/** The alias lines the added macros need; they are written before the binds. */
export function AliasList({ aliases, onClear }: Props) {
  if (aliases.length === 0) return null;
  return (
    <section className="flex flex-col gap-1">
      <div className="flex items-center">
        <h2 className="text-sm font-semibold">
          {"Алиасы"} ({aliases.length})
        </h2>
        <button type="button" aria-label="Очистить алиасы" onClick={onClear} className="ml-auto rounded-md p-1 hover:bg-muted">
          <Trash2 aria-hidden className="size-3.5" />
        </button>
      </div>
      {aliases.map((line) => (
        <code key={line} className="break-all rounded bg-muted/60 px-1.5 py-0.5 font-mono text-[11px]">
          {line}
        </code>
      ))}
    </section>
  );
}
