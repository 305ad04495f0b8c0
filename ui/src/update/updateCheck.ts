import { preferredLanguageText } from "../i18n/language";
import { DOWNLOADS_PREFIX, MANIFEST_ENDPOINT } from "./updateSite";
import { APP_VERSION, isNewerVersion } from "./version";

export interface UpdateManifest {
  version: string;
  url: string;
  sha256: string;
  notes: string;
  url_en?: string;
  url_ru?: string;
  notes_en?: string;
  notes_ru?: string;
  sha256_en?: string;
  sha256_ru?: string;
}

export type UpdateLanguage = "en" | "ru";

/** Stored language, else the browser's; Russian unless that says English. */
export function updateLanguage(): UpdateLanguage {
  return (preferredLanguageText() ?? "ru").toLowerCase().startsWith("en") ? "en" : "ru";
}

class ManifestFault extends Error {}

const SHA256 = /^[0-9a-fA-F]{64}$/;
/** C0, DEL and C1: the system's handler would receive a line break or a NUL as it is. */
const CONTROL_CHARACTER = /[\u0000-\u001f\u007f-\u009f]/;
const isDownloadAddress = (address: string) =>
  address.startsWith(DOWNLOADS_PREFIX) && !CONTROL_CHARACTER.test(address);
const isText = (value: unknown): value is string => typeof value === "string";
const presentText = (value: unknown): value is string => isText(value) && value !== "";

/** Checks a manifest and picks the variant of the language; throws on any fault. */
export function acceptManifest(body: unknown, language: UpdateLanguage): UpdateManifest {
  if (typeof body !== "object" || body === null) throw new ManifestFault("manifest is not an object");
  const manifest = body as Record<string, unknown>;
  const { version, url, sha256, notes } = manifest;
  if (!isText(version) || !isText(url) || !isText(sha256) || !isText(notes)) {
    throw new ManifestFault("manifest lacks a required text");
  }
  if (!isDownloadAddress(url)) throw new ManifestFault("download outside the downloads prefix");
  if (!SHA256.test(sha256)) throw new ManifestFault("sha256 is not 64 hexadecimal digits");

  const accepted = { ...(manifest as unknown as UpdateManifest) };
  const urlVariant = manifest[`url_${language}`];
  if (presentText(urlVariant)) {
    if (!isDownloadAddress(urlVariant)) throw new ManifestFault("variant outside the downloads prefix");
    accepted.url = urlVariant;
  }
  const notesVariant = manifest[`notes_${language}`];
  if (presentText(notesVariant)) accepted.notes = notesVariant;
  return accepted;
}

/** The accepted manifest when it names a newer version, else null; rejects on any fault. */
export async function checkForAppUpdate(): Promise<UpdateManifest | null> {
  const query = new URLSearchParams({ lang: updateLanguage(), current: APP_VERSION, t: String(Date.now()) });
  const response = await fetch(`${MANIFEST_ENDPOINT}?${query}`, { cache: "no-store" });
  if (!response.ok) throw new ManifestFault(`status ${response.status}`);
  const manifest = acceptManifest(await response.json(), updateLanguage());
  return isNewerVersion(manifest.version) ? manifest : null;
}
