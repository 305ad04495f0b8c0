import { FileCode, Save, X } from "lucide-react";
import { autoexecTarget } from "../../autoexec/autoexecTarget";
import { NumberedLines } from "../../filePreview/NumberedLines";
import { PreviewFooter } from "../../filePreview/PreviewFooter";
import { PreviewFrame } from "../../filePreview/PreviewFrame";
import { PreviewTile } from "../../filePreview/PreviewTile";
import { BindIssuesPanel } from "./BindIssuesPanel";
import type { BindBlock } from "./buildBindBlock";

interface Props {
  block: BindBlock;
  cfgPath: string | null;
  writing: boolean;
  onWrite: () => void;
  onClose: () => void;
}

const renderLine = (line: string) => (line.startsWith("//") ? <span className="text-muted-foreground">{line}</span> : line);

/** The bind block as it will be written, with its findings; errors disable the write. */
export function BindBlockPreviewDialog({ block, cfgPath, writing, onWrite, onClose }: Props) {
  const target = autoexecTarget(cfgPath);
  return (
    <PreviewFrame labelledBy="bind-preview-title" onClose={onClose}>
      <header className="flex items-center gap-3">
        <FileCode aria-hidden className="size-5 text-primary" />
        <h2 id="bind-preview-title" className="text-lg font-semibold">
          Предпросмотр binds cfg
        </h2>
        <span className="rounded-full bg-primary/15 px-2 py-0.5 font-mono text-xs text-primary">
          {block.bindCount} binds · {block.aliasCount} aliases
        </span>
        <button type="button" aria-label="Закрыть" onClick={onClose} className="ml-auto rounded-md p-1 hover:bg-muted">
          <X aria-hidden className="size-4" />
        </button>
      </header>
      <div className="grid grid-cols-[2fr_1fr_1fr] gap-2">
        <PreviewTile label="Файл" small>
          {target ? <span data-no-runtime-i18n>{target}</span> : "CS2 cfg path не найден"}
        </PreviewTile>
        <PreviewTile label="Errors">{block.errorCount}</PreviewTile>
        <PreviewTile label="Warnings">{block.warningCount}</PreviewTile>
      </div>
      <BindIssuesPanel issues={block.issues} />
      <NumberedLines lines={block.lines} label="autoexec.cfg" renderLine={renderLine} />
      <PreviewFooter
        note={
          <>
            Запись заменит текущий <code className="font-mono">autoexec.cfg</code>; существующий файл будет сохранен
            backup-механизмом desktop writer.
          </>
        }
        writing={writing}
        blocked={block.errorCount > 0}
        writeIcon={<Save aria-hidden className="size-4" />}
        onClose={onClose}
        onWrite={onWrite}
      />
    </PreviewFrame>
  );
}
