import type { ReactNode } from "react";

interface Props {
  /** What writing will do, shown left of the buttons. */
  note: ReactNode;
  writing: boolean;
  /** Blocks the write besides a write in flight. */
  blocked?: boolean;
  writeIcon?: ReactNode;
  onClose: () => void;
  onWrite: () => void;
}

/** The foot of a file preview: the note, "Отмена" and the write button that reads "Записываю..." while writing. */
export function PreviewFooter({ note, writing, blocked = false, writeIcon, onClose, onWrite }: Props) {
  return (
    <footer className="flex items-center gap-3">
      <p className="mr-auto text-xs text-muted-foreground">{note}</p>
      <button type="button" onClick={onClose} className="rounded-md border px-3 py-1.5 text-sm hover:bg-muted">
        Отмена
      </button>
      <button
        type="button"
        onClick={onWrite}
        disabled={writing || blocked}
        className="inline-flex items-center gap-1.5 whitespace-nowrap rounded-md bg-primary px-3 py-1.5 text-sm font-medium text-primary-foreground disabled:opacity-60"
      >
        {writeIcon}
        {writing ? "Записываю..." : "Записать в CS2"}
      </button>
    </footer>
  );
}
