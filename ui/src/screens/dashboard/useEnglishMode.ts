import { useTranslation } from "react-i18next";
import { languageOf } from "../../i18n/language";

/** True while the interface language starts with "en": the overview then picks its English texts. */
export function useEnglishMode(): boolean {
  const { i18n } = useTranslation();
  return languageOf(i18n.language) === "en";
}
