// What the card dialog's buttons do; each answers with a toast.

import { toast } from "sonner";
import { copyWithoutWaiting } from "../../../platform/clipboard";
import { CommandBridge } from "../../../bridge/commandBridge";
import { errorText } from "../../../bridge/errorText";
import type { Cs2Installation } from "../../../bridge/types";
import { useCrosshairStore } from "../../../stores/crosshairStore";
import { useGameSettingsStore } from "../../../stores/gameSettingsStore";
import { cardCrosshairParams, crosshairCvarText } from "../cards/cardView";
import type { ProCard } from "../cards/proCard";
import { proAutoexecLines } from "../cards/proAutoexec";
import { pieces } from "../textPieces";
import { TEXTS } from "../prosTexts";

export function copyCrosshairCvars(card: ProCard) {
  copyWithoutWaiting(crosshairCvarText(card));
  toast.success(TEXTS.toastCvarsCopied);
}

export function loadCrosshairIntoConstructor(card: ProCard) {
  useCrosshairStore.getState().setParams(cardCrosshairParams(card));
  toast.success(pieces([TEXTS.toastCrosshairLoadedStart, { value: card.name, data: true }, TEXTS.toastCrosshairLoadedEnd]));
}

export function copyLaunchOptions(card: ProCard) {
  copyWithoutWaiting(card.launch);
  toast.success(TEXTS.toastLaunchCopied);
}

export function applyMouseToConstructor(card: ProCard, sensitivity: number, dpi: number) {
  const { setMouse } = useGameSettingsStore.getState();
  setMouse("sensitivity", sensitivity);
  setMouse("zoomSensitivity", card.mouse.zoomSensitivity);
  setMouse("rawInput", card.mouse.rawInput);
  setMouse("mouseAccel", card.mouse.mouseAccel);
  setMouse("myDpi", dpi);
  toast.success(
    pieces([
      TEXTS.toastMouseStart,
      { value: card.name, data: true },
      TEXTS.toastMouseSens,
      { value: sensitivity },
      TEXTS.toastMouseAt,
      { value: dpi },
      TEXTS.toastMouseEnd,
    ]),
  );
}

/** Writes the card's autoexec into the game's cfg folder; a missing folder or a failed write is a toast. */
export async function writeProConfig(card: ProCard, detection: Cs2Installation | null): Promise<void> {
  const cfgPath = detection?.cfg_path;
  if (!cfgPath) {
    toast.error(TEXTS.toastNoGame);
    return;
  }
  try {
    const path = await CommandBridge.writeAutoexec(cfgPath, proAutoexecLines(card));
    toast.success(
      pieces([TEXTS.toastWrittenStart, { value: card.name, data: true }, TEXTS.toastWrittenMiddle, { value: path, data: true }]),
    );
  } catch (error) {
    toast.error(errorText(error));
  }
}
