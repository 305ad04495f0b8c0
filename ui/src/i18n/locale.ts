import { useTranslation } from "react-i18next";
import { languageOf } from "./language";

/** The locale dates and numbers are written in for an interface language. */
export const localeOf = (language: string) => (languageOf(language) === "en" ? "en-US" : "ru-RU");

/** The current interface language's locale; the caller renders again when the language changes. */
export function useInterfaceLocale(): string {
  const { i18n } = useTranslation();
  return localeOf(i18n.language);
}
