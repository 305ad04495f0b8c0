import type { ReactNode } from "react";
import { ModalDialog } from "../dialog/ModalDialog";

interface Props {
  labelledBy: string;
  onClose: () => void;
  children: ReactNode;
}

/** A file preview's dialog; a click on the backdrop closes it, one inside does not. */
export function PreviewFrame({ labelledBy, onClose, children }: Props) {
  return (
    <ModalDialog
      labelledBy={labelledBy}
      backdropClassName="p-6"
      panelClassName="flex max-h-[82vh] w-full max-w-3xl flex-col gap-3 rounded-lg border bg-background p-5 shadow-2xl"
      onClose={onClose}
      closeOnBackdrop
    >
      {children}
    </ModalDialog>
  );
}
