import { X } from "lucide-react";
import type { ComponentType, ReactNode } from "react";
import { ModalDialog } from "../../../dialog/ModalDialog";

interface Props {
  labelledBy: string;
  /** Tailwind max-width class of the panel. */
  width: string;
  onClose: () => void;
  /** A click on the dimmed backdrop closes the dialog. */
  closeOnBackdrop: boolean;
  children: ReactNode;
}

/** A scrolling panel; its header (see MODAL_HEADER) stays in view. */
export function ModalFrame({ labelledBy, width, onClose, closeOnBackdrop, children }: Props) {
  return (
    <ModalDialog
      labelledBy={labelledBy}
      backdropClassName="p-4"
      panelClassName={`max-h-[90vh] w-full ${width} overflow-y-auto rounded-lg border border-border bg-background shadow-2xl`}
      onClose={onClose}
      closeOnBackdrop={closeOnBackdrop}
    >
      {children}
    </ModalDialog>
  );
}

/** The classes of a dialog's header that stays at the top while the panel scrolls. */
export const MODAL_HEADER = "sticky top-0 z-10 border-b border-border bg-background p-4";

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
