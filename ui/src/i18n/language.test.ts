import { afterEach, describe, expect, it, vi } from "vitest";
import { LANGUAGE_STORAGE_KEY, startupLanguage } from "./language";
import { updateLanguage } from "../update/updateCheck";

function browserLanguages(languages: string[], language: string) {
  vi.spyOn(navigator, "languages", "get").mockReturnValue(languages);
  vi.spyOn(navigator, "language", "get").mockReturnValue(language);
}

afterEach(() => localStorage.clear());

describe("language choice at page start", () => {
  it.each([
    // stored, browser languages, browser language, interface, update check
    [null, ["de-DE"], "de-DE", "en", "ru"],
    [null, ["ru-RU"], "ru-RU", "ru", "ru"],
    [null, ["en-US"], "en-US", "en", "en"],
    ["RU", ["en-US"], "en-US", "ru", "ru"],
    ["en", ["ru-RU"], "ru-RU", "en", "en"],
    ["", [], "", "en", "ru"],
    [null, [], "ru", "ru", "ru"],
  ])("stored %s, browser %j / %s", (stored, languages, language, expectedInterface, expectedUpdate) => {
    if (stored !== null) localStorage.setItem(LANGUAGE_STORAGE_KEY, stored);
    browserLanguages(languages, language);
    expect(startupLanguage()).toBe(expectedInterface);
    expect(updateLanguage()).toBe(expectedUpdate);
  });
});
