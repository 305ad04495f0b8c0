import type { ReactNode } from "react";

interface Props {
  labelledBy: string;
  onClose: () => void;
  children: ReactNode;
}

/** A dialog panel over a dimmed, blurred backdrop; a click on the backdrop closes it, one inside does not. */
export function PreviewFrame({ labelledBy, onClose, children }: Props) {
  return (
    <div className="fixed inset-0 z-50 flex items-center justify-center bg-black/60 p-6 backdrop-blur-sm" onClick={onClose}>
      <div
        role="dialog"
        aria-modal="true"
        aria-labelledby={labelledBy}
        className="flex max-h-[82vh] w-full max-w-3xl flex-col gap-3 rounded-lg border bg-background p-5 shadow-2xl"
        onClick={(event) => event.stopPropagation()}
      >
        {children}
      </div>
    </div>
  );
}
