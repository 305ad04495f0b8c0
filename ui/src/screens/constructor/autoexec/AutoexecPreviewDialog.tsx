import { Copy, X } from "lucide-react";
import { toast } from "sonner";
import type { GeneratedAutoexec } from "../../../autoexec/filterAutoexecLines";
import { autoexecTarget, previewCounts } from "./previewCounts";

interface Props {
  autoexec: GeneratedAutoexec;
  cfgPath: string | null;
  writing: boolean;
  onWrite: () => void;
  onClose: () => void;
}

function PreviewLine({ line }: { line: string }) {
  const trimmed = line.trim();
  if (trimmed.startsWith("//")) return <span className="text-muted-foreground">{line}</span>;
  if (trimmed.startsWith("echo")) return <span className="text-yellow-400">{line}</span>;
  const blank = line.indexOf(" ");
  const command = blank < 0 ? line : line.slice(0, blank);
  return (
    <>
      <span className="text-cyan-400">{command}</span>
      <span className="text-green-400">{blank < 0 ? "" : line.slice(blank)}</span>
    </>
  );
}

function Counter({ label, value }: { label: string; value: number }) {
  return (
    <div className="rounded-md border bg-card/60 px-3 py-2" data-counter={label}>
      <div className="text-xs text-muted-foreground">{label}</div>
      <div className="font-mono text-lg font-semibold">{value}</div>
    </div>
  );
}

/** The generated autoexec before it is written; the lines are the ones computed when it opened. */
export function AutoexecPreviewDialog({ autoexec, cfgPath, writing, onWrite, onClose }: Props) {
  const { lines, warnings, skipped } = autoexec;
  const counts = previewCounts(autoexec);
  const target = autoexecTarget(cfgPath);
  const copy = () => {
    void navigator.clipboard?.writeText(lines.join("\n")).catch(() => {});
    toast.success("Скопировано!");
  };
  return (
    <div className="fixed inset-0 z-50 flex items-center justify-center bg-black/60 p-6" onClick={onClose}>
      <div
        role="dialog"
        aria-modal="true"
        aria-labelledby="autoexec-preview-title"
        className="flex max-h-full w-full max-w-3xl flex-col gap-3 rounded-lg border bg-background p-5 shadow-2xl"
        onClick={(event) => event.stopPropagation()}
      >
        <header className="flex items-center gap-3">
          <h2 id="autoexec-preview-title" className="text-lg font-semibold">
            Предпросмотр autoexec.cfg
          </h2>
          <span className="rounded-full bg-primary/15 px-2 py-0.5 font-mono text-xs text-primary">
            {lines.length} строк
          </span>
          <button type="button" onClick={copy} className="ml-auto inline-flex items-center gap-1.5 rounded-md border px-2.5 py-1 text-sm hover:bg-muted">
            <Copy aria-hidden className="size-4" />
            Скопировать
          </button>
          <button type="button" aria-label="Закрыть" onClick={onClose} className="rounded-md p-1 hover:bg-muted">
            <X aria-hidden className="size-4" />
          </button>
        </header>
        <div className="grid grid-cols-3 gap-2">
          <Counter label="MVP active" value={counts.mvpActive} />
          <Counter label="Beta active" value={counts.betaActive} />
          <Counter label="Skipped" value={counts.skipped} />
        </div>
        <div className="text-sm">
          <span className="text-muted-foreground">Куда будет записан файл</span>{" "}
          <code className="font-mono text-xs">{target ?? "CS2 cfg path не найден"}</code>
        </div>
        {warnings.length > 0 && (
          <div className="rounded-md border border-yellow-500/40 bg-yellow-500/10 p-2 text-sm">
            <div className="font-medium">Beta-команды в preview</div>
            <div className="font-mono text-xs">{warnings.map((w) => w.command).join(", ")}</div>
          </div>
        )}
        {skipped.length > 0 && (
          <div className="rounded-md border border-orange-500/40 bg-orange-500/10 p-2 text-sm">
            <div className="font-medium">Пропущено для MVP</div>
            <div className="max-h-20 overflow-auto font-mono text-xs">
              {skipped.map((s) => `${s.command} - ${s.reason}`).join("; ")}
            </div>
          </div>
        )}
        {/* The file's own lines, as written: long ones wrap inside the box. */}
        <ol
          aria-label="autoexec.cfg"
          data-no-runtime-i18n
          className="min-h-0 flex-1 overflow-y-auto rounded-md bg-black/70 p-3 font-mono text-xs"
        >
          {lines.map((line, index) => {
            if (line.trim() === "") return <li key={index} className="h-2" aria-hidden />;
            return (
              <li key={index} className="flex gap-3">
                <span className="w-6 shrink-0 select-none text-right text-muted-foreground/60">{index + 1}</span>
                <span className="min-w-0 whitespace-pre-wrap [overflow-wrap:anywhere]">
                  <PreviewLine line={line} />
                </span>
              </li>
            );
          })}
        </ol>
        <footer className="flex items-center gap-3">
          <p className="mr-auto text-xs text-muted-foreground">
            Файл будет записан в папку cfg CS2. Текущий autoexec будет сохранён в резервную копию.
          </p>
          <button type="button" onClick={onClose} className="rounded-md border px-3 py-1.5 text-sm hover:bg-muted">
            Отмена
          </button>
          <button
            type="button"
            onClick={onWrite}
            disabled={writing}
            className="whitespace-nowrap rounded-md bg-primary px-3 py-1.5 text-sm font-medium text-primary-foreground disabled:opacity-60"
          >
            {writing ? "Записываю..." : "Записать в CS2"}
          </button>
        </footer>
      </div>
    </div>
  );
}
