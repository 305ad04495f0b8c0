import { TWEAKS_ONLY_EMULATED } from "../../platform/buildPlatform";

// What the screen says where this build applies tweaks to its emulated registry only.

export const EMULATED_NOTICE_TITLE = "Linux: твики только в эмулированном реестре";
export const EMULATED_NOTICE_TEXT =
  "Эти твики меняют настройки Windows. В сборке для Linux они записываются только в эмулированный реестр приложения и ничего не меняют в этой системе; откат возвращает записанные значения.";
export const tweaksOnlyEmulated = TWEAKS_ONLY_EMULATED;
/** Added to a tweak's successful answer: the value was stored, the system did not change. */
export const EMULATED_SUCCESS_NOTE = tweaksOnlyEmulated
  ? "Записано в эмулированный реестр — эта система не изменена."
  : undefined;
export const ACTIVE_LABEL = tweaksOnlyEmulated ? "Записано в эмулированный реестр" : "Активно";
export const DONE_LABEL = tweaksOnlyEmulated ? "Записано" : "Готово";
