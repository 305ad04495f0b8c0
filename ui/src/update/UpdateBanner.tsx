import { Download } from "lucide-react";
import { useTranslation } from "react-i18next";
import { openExternal } from "../bridge/hostOperations";
import type { UpdateManifest } from "./updateCheck";

/** Under the title bar for the rest of the page once a newer version is known. */
export function UpdateBanner({ manifest }: { manifest: UpdateManifest }) {
  const { t } = useTranslation();
  return (
    <div
      role="status"
      className="flex items-center gap-4 border-b border-brand-cyan/30 bg-brand-cyan/10 px-4 py-2 text-sm"
    >
      <div className="min-w-0 flex-1 truncate">
        <span className="font-semibold">{t("update.title", { version: manifest.version })}</span>
        <span className="ml-2 text-muted-foreground">{manifest.notes || t("update.description")}</span>
      </div>
      <button
        type="button"
        onClick={() => void openExternal(manifest.url).catch(() => {})}
        className="inline-flex shrink-0 items-center gap-1.5 rounded-md bg-primary px-3 py-1 font-medium text-primary-foreground hover:opacity-90"
      >
        <Download aria-hidden className="size-4" />
        {t("common.download")}
      </button>
    </div>
  );
}
