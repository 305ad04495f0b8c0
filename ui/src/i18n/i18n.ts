import i18next from "i18next";
import { initReactI18next } from "react-i18next";
import { LANGUAGE_STORAGE_KEY, languageOf, startupLanguage, type Language } from "./language";
import { en, ru } from "./resources";

export const i18n = i18next.createInstance();

// The page's language is the interface's, so a screen reader reads it with the right voice.
const markPageLanguage = (language: string) => {
  document.documentElement.lang = languageOf(language);
};
i18n.on("languageChanged", markPageLanguage);

void i18n.use(initReactI18next).init({
  resources: { en: { translation: en }, ru: { translation: ru } },
  lng: startupLanguage(),
  fallbackLng: "en",
  interpolation: { escapeValue: false },
  returnNull: false,
  initAsync: false,
});
markPageLanguage(i18n.language);

/** Stores the choice and switches the interface to it at once. */
export function setLanguage(language: Language): void {
  try {
    window.localStorage.setItem(LANGUAGE_STORAGE_KEY, language);
  } catch {
    // Without storage the choice lasts for this page only.
  }
  void i18n.changeLanguage(language);
}

/** The title bar's toggle: English becomes Russian, anything else English. */
export function toggleLanguage(): Language {
  const next: Language = i18n.language.toLowerCase().startsWith("en") ? "ru" : "en";
  setLanguage(next);
  return next;
}
