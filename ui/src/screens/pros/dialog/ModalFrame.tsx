import { X } from "lucide-react";
import type { ComponentType, ReactNode } from "react";

interface Props {
  labelledBy: string;
  /** Tailwind max-width class of the panel. */
  width: string;
  onClose: () => void;
  /** A click on the dimmed backdrop closes the dialog. */
  closeOnBackdrop: boolean;
  children: ReactNode;
}

/** A scrolling panel over a dimmed, blurred backdrop. */
export function ModalFrame({ labelledBy, width, onClose, closeOnBackdrop, children }: Props) {
  return (
    <div
      className="fixed inset-0 z-50 flex items-center justify-center bg-black/60 p-4 backdrop-blur-sm"
      onClick={closeOnBackdrop ? onClose : undefined}
    >
      <div
        role="dialog"
        aria-modal="true"
        aria-labelledby={labelledBy}
        className={`max-h-[90vh] w-full ${width} overflow-y-auto rounded-lg border border-border bg-background shadow-2xl`}
        onClick={(event) => event.stopPropagation()}
      >
        {children}
      </div>
    </div>
  );
}

export function CloseButton({ onClose }: { onClose: () => void }) {
  return (
    <button type="button" aria-label="Закрыть" title="Закрыть" onClick={onClose} className="rounded-md p-1 hover:bg-muted">
      <X aria-hidden className="size-4" />
    </button>
  );
}

/** A labelled value in a two-column list. */
export function InfoRow({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex justify-between gap-3 py-0.5 text-sm">
      <span className="text-muted-foreground">{label}</span>
      <span className="font-mono">{children}</span>
    </div>
  );
}

export function SectionTitle({ icon: Icon, children }: { icon: ComponentType<{ className?: string }>; children: ReactNode }) {
  return (
    <h3 className="mb-2 flex items-center gap-2 font-semibold">
      <Icon aria-hidden className="size-4 text-primary" />
      {children}
    </h3>
  );
}
