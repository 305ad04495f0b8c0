export type Language = "ru" | "en";

export const LANGUAGE_STORAGE_KEY = "varnholt.app.lang";

export function storedLanguage(): string | null {
  try {
    return window.localStorage.getItem(LANGUAGE_STORAGE_KEY);
  } catch {
    return null;
  }
}

/** First present, non-empty of: the stored language, the browser's first preferred, the browser's own. */
export function preferredLanguageText(): string | null {
  const candidates = [storedLanguage(), navigator.languages?.[0], navigator.language];
  return candidates.find((text): text is string => typeof text === "string" && text !== "") ?? null;
}

/** The interface language at page start: Russian only when asked for, English otherwise. */
export function startupLanguage(): Language {
  return (preferredLanguageText() ?? "en").toLowerCase().startsWith("ru") ? "ru" : "en";
}

/** "en" for a language text starting with "en" (any case), "ru" for anything else. */
export const languageOf = (text: string | null | undefined): Language =>
  (text ?? "").toLowerCase().startsWith("en") ? "en" : "ru";
