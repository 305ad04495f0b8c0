import { useTranslation } from "react-i18next";
import type { NavLabelKey } from "./navigation";

/** A screen that is not built yet: its title and nothing else. */
export function ScreenPlaceholder({ titleKey }: { titleKey: NavLabelKey }) {
  const { t } = useTranslation();
  return <h1 className="text-2xl font-semibold">{t(titleKey)}</h1>;
}
