import { Languages, Minus, X } from "lucide-react";
import { useTranslation } from "react-i18next";
import { DRAG_REGION_ATTRIBUTE } from "../bridge/host";
import { currentWindow } from "../bridge/hostOperations";
import { toggleLanguage } from "../i18n/i18n";

const dragRegion = { [DRAG_REGION_ATTRIBUTE]: "" };
const windowButton =
  "inline-flex size-9 items-center justify-center text-slate-400 transition-colors hover:bg-white/10 hover:text-white";

export function TitleBar() {
  const { t, i18n } = useTranslation();
  const otherLanguage = i18n.language.toLowerCase().startsWith("en") ? "RU" : "EN";
  const win = () => currentWindow();
  return (
    <header {...dragRegion} className="flex h-9 shrink-0 items-center justify-end gap-1 bg-[#030814]/90 pl-3">
      <span aria-hidden className="mr-auto h-px w-16 bg-gradient-to-r from-brand-cyan to-brand-orange" />
      <button
        type="button"
        title={t("common.language")}
        onClick={() => toggleLanguage()}
        className="inline-flex h-7 items-center gap-1.5 rounded-md px-2 text-xs font-semibold text-slate-300 hover:bg-white/10 hover:text-white"
      >
        <Languages aria-hidden className="size-4" />
        {otherLanguage}
      </button>
      <button
        type="button"
        title={t("common.minimize")}
        aria-label={t("common.minimize")}
        onClick={() => void win()?.minimize().catch(() => {})}
        className={windowButton}
      >
        <Minus aria-hidden className="size-4" />
      </button>
      <button
        type="button"
        title={t("common.close")}
        aria-label={t("common.close")}
        onClick={() => void win()?.close().catch(() => {})}
        className={`${windowButton} hover:bg-red-600`}
      >
        <X aria-hidden className="size-4" />
      </button>
    </header>
  );
}
