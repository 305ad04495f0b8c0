import { Copy, Save } from "lucide-react";
import { useMemo } from "react";
import type { Binds } from "../../stores/bindsStore";
import type { BindBlock } from "./buildBindBlock";
import { categorizeBind } from "./categorizeBind";
import { BIND_CATEGORIES } from "./data/bindCategories";

interface Props {
  binds: Readonly<Binds>;
  conflictCount: number;
  block: BindBlock;
  capturing: boolean;
  writing: boolean;
  gameFound: boolean;
  onCapture: () => void;
  onCopy: () => void;
  onPreview: () => void;
}

function CategoryCounts({ binds }: { binds: Readonly<Binds> }) {
  const counts = useMemo(() => {
    const byCategory = new Map<string, number>();
    for (const command of Object.values(binds)) {
      const id = categorizeBind(command);
      byCategory.set(id, (byCategory.get(id) ?? 0) + 1);
    }
    return byCategory;
  }, [binds]);
  return (
    <>
      {BIND_CATEGORIES.filter(({ id }) => counts.has(id)).map(({ id, label, color }) => (
        <span key={id} data-category-count={id} className="inline-flex items-center gap-1.5 text-xs">
          <span aria-hidden className="size-2 rounded-full" style={{ background: color }} />
          {label} ({counts.get(id)})
        </span>
      ))}
    </>
  );
}

const buttonClass =
  "inline-flex h-8 items-center gap-1.5 rounded-md border px-2.5 text-sm hover:bg-muted disabled:pointer-events-none disabled:opacity-50";

/** Title, what is bound by category, conflicts and findings, and the capture, copy and write buttons. */
export function BindsTopBar(props: Props) {
  const { block, conflictCount } = props;
  return (
    <div className="flex flex-wrap items-center gap-x-4 gap-y-2">
      <h1 className="text-2xl font-semibold">Бинды</h1>
      <CategoryCounts binds={props.binds} />
      {conflictCount > 0 && (
        <span data-conflicts className="text-xs font-medium text-red-400">
          ! {conflictCount} {conflictCount > 1 ? "конфликта" : "конфликт"}
        </span>
      )}
      {block.issues.length > 0 && (
        <span data-findings className={`text-xs font-medium ${block.errorCount > 0 ? "text-red-400" : "text-yellow-400"}`}>
          {block.errorCount} errors · {block.warningCount} warnings
        </span>
      )}
      <div className="ml-auto flex flex-wrap items-center gap-2">
        <button
          type="button"
          aria-pressed={props.capturing}
          onClick={props.onCapture}
          className={props.capturing ? `${buttonClass} animate-pulse border-primary bg-primary/20 text-primary` : buttonClass}
        >
          {props.capturing ? "⌨ Нажмите клавишу..." : "⌨ Выбрать клавишей"}
        </button>
        <button type="button" onClick={props.onCopy} className={buttonClass}>
          <Copy aria-hidden className="size-4" />
          Копировать
        </button>
        <button
          type="button"
          onClick={props.onPreview}
          disabled={props.writing || !props.gameFound}
          className={`${buttonClass} border-primary bg-primary text-primary-foreground hover:bg-primary/90`}
        >
          <Save aria-hidden className="size-4" />
          {props.writing ? "Записываю..." : "Preview и запись"}
        </button>
      </div>
    </div>
  );
}
