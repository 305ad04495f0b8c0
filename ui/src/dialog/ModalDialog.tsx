import type { ReactNode } from "react";
import { useModalFocus } from "./useModalFocus";

interface Props {
  labelledBy: string;
  /** Classes of the backdrop's padding and of the panel. */
  backdropClassName: string;
  panelClassName: string;
  /** Escape closes the dialog. */
  onClose: () => void;
  /** A click on the dimmed backdrop closes it too. */
  closeOnBackdrop: boolean;
  children: ReactNode;
}

/**
 * The one modal dialog of the interface: a panel over a dimmed, blurred backdrop that takes the focus when it
 * opens, keeps Tab inside, closes on Escape and gives the focus back to what had it before.
 */
export function ModalDialog({ labelledBy, backdropClassName, panelClassName, onClose, closeOnBackdrop, children }: Props) {
  const panel = useModalFocus(onClose);
  return (
    <div
      className={`fixed inset-0 z-50 flex items-center justify-center bg-black/60 backdrop-blur-sm ${backdropClassName}`}
      onClick={closeOnBackdrop ? onClose : undefined}
    >
      <div
        ref={panel}
        role="dialog"
        aria-modal="true"
        aria-labelledby={labelledBy}
        tabIndex={-1}
        className={`outline-none ${panelClassName}`}
        onClick={(event) => event.stopPropagation()}
      >
        {children}
      </div>
    </div>
  );
}
