import { useEffect } from "react";
import { useTranslation } from "react-i18next";
import { isDesktopShell } from "../../bridge/host";
import { storeFrame } from "../../firstFrame/storedFrame";
import { languageOf } from "../../i18n/language";
import { useThemeStore } from "../../stores/themeStore";

/** How long after its values are in the dashboard is kept as the next start's first frame. */
export const STORE_FRAME_DELAY_MS = 1000;

/**
 * Keeps the dashboard's picture as the next start's first frame a moment after its values are in,
 * when answers that follow them (the cloud check, the translation) have been drawn too.
 */
export function useStoredFirstFrame(valuesIn: boolean): void {
  const { i18n } = useTranslation();
  useEffect(() => {
    if (!isDesktopShell || !valuesIn) return;
    const timer = setTimeout(() => {
      const root = document.getElementById("root");
      if (!root) return;
      storeFrame(root, {
        language: languageOf(i18n.language),
        theme: useThemeStore.getState().theme,
        width: window.innerWidth,
        height: window.innerHeight,
      });
    }, STORE_FRAME_DELAY_MS);
    return () => clearTimeout(timer);
  }, [valuesIn, i18n]);
}
