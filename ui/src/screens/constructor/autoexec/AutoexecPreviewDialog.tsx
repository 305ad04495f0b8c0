import { Copy, X } from "lucide-react";
import { toast } from "sonner";
import { autoexecTarget } from "../../../autoexec/autoexecTarget";
import type { GeneratedAutoexec } from "../../../autoexec/filterAutoexecLines";
import { NumberedLines } from "../../../filePreview/NumberedLines";
import { PreviewFooter } from "../../../filePreview/PreviewFooter";
import { PreviewFrame } from "../../../filePreview/PreviewFrame";
import { PreviewTile } from "../../../filePreview/PreviewTile";
import { KEYBOARD_SCROLL } from "../../../keyboard/keyboardScroll";
import { copyWithoutWaiting } from "../../../platform/clipboard";
import { previewCounts } from "./previewCounts";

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

/** The generated autoexec before it is written; the lines are the ones computed when it opened. */
export function AutoexecPreviewDialog({ autoexec, cfgPath, writing, onWrite, onClose }: Props) {
  const { lines, warnings, skipped } = autoexec;
  const counts = previewCounts(autoexec);
  const target = autoexecTarget(cfgPath);
  const copy = () => {
    copyWithoutWaiting(lines.join("\n"));
    toast.success("Скопировано!");
  };
  return (
    <PreviewFrame labelledBy="autoexec-preview-title" onClose={onClose}>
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
        <PreviewTile label="MVP active">{counts.mvpActive}</PreviewTile>
        <PreviewTile label="Beta active">{counts.betaActive}</PreviewTile>
        <PreviewTile label="Skipped">{counts.skipped}</PreviewTile>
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
          <div {...KEYBOARD_SCROLL} role="region" aria-label="Пропущено для MVP" className="max-h-20 overflow-auto font-mono text-xs">
            {skipped.map((s) => `${s.command} - ${s.reason}`).join("; ")}
          </div>
        </div>
      )}
      <NumberedLines lines={lines} label="autoexec.cfg" renderLine={(line) => <PreviewLine line={line} />} />
      <PreviewFooter
        note="Файл будет записан в папку cfg CS2. Текущий autoexec будет сохранён в резервную копию."
        writing={writing}
        onClose={onClose}
        onWrite={onWrite}
      />
    </PreviewFrame>
  );
}
