import { afterEach, describe, expect, it, vi } from "vitest";
import { acceptManifest, checkForAppUpdate } from "./updateCheck";
import { DOWNLOADS_PREFIX, MANIFEST_ENDPOINT } from "./updateSite";
import { isNewerVersion } from "./version";

describe("isNewerVersion against 0.0.13", () => {
  it.each([
    ["0.0.14", true],
    ["v0.1.0", true],
    ["1.0.0", true],
    ["0.0.13", false],
    ["0.0.9", false],
    ["1.0", false],
    ["0.0.14-beta", false],
    ["V0.0.14", false],
    [" 0.0.14", false],
  ])("%s → %s", (candidate, expected) => {
    expect(isNewerVersion(candidate)).toBe(expected);
  });

  it("is false when the current version lacks the form", () => {
    expect(isNewerVersion("0.0.14", "dev")).toBe(false);
  });
});

const SHA = "a".repeat(32) + "F".repeat(32);
const manifest = (extra: Record<string, unknown> = {}) => ({
  version: "0.0.14",
  url: `${DOWNLOADS_PREFIX}varnholt.exe`,
  sha256: SHA,
  notes: "",
  ...extra,
});

describe("acceptManifest", () => {
  it.each([
    ["63 digits", { sha256: SHA.slice(1) }],
    ["a digit outside hexadecimal", { sha256: "g" + SHA.slice(1) }],
    ["an address outside the downloads", { url: "https://elsewhere.test/downloads/x.exe" }],
    ["notes that are not text", { notes: null }],
    ["a missing version", { version: undefined }],
    ["a variant outside the downloads", { url_en: "https://elsewhere.test/x.exe" }],
    ["a line break after the prefix", { url: `${DOWNLOADS_PREFIX}x.exe\r\nX-Evil: 1` }],
    ["a NUL after the prefix", { url: `${DOWNLOADS_PREFIX}x.exe\u0000file:///etc/passwd` }],
    ["a DEL in a variant", { url_en: `${DOWNLOADS_PREFIX}x\u007f.exe` }],
    ["a C1 control in a variant", { url_en: `${DOWNLOADS_PREFIX}x\u0085.exe` }],
  ])("refuses %s", (_name, extra) => {
    expect(() => acceptManifest(manifest(extra), "en")).toThrow();
  });

  it("picks the variants of the language and keeps the base where they are empty", () => {
    const variants = manifest({ url_en: `${DOWNLOADS_PREFIX}en.exe`, notes_en: "English", url_ru: "", notes_ru: "" });
    expect(acceptManifest(variants, "en")).toMatchObject({ url: `${DOWNLOADS_PREFIX}en.exe`, notes: "English" });
    expect(acceptManifest(variants, "ru")).toMatchObject({ url: `${DOWNLOADS_PREFIX}varnholt.exe`, notes: "" });
  });

  it("refuses a body that is not an object", () => {
    expect(() => acceptManifest(null, "ru")).toThrow();
  });
});

describe("checkForAppUpdate", () => {
  afterEach(() => localStorage.clear());

  function serve(status: number, body: unknown) {
    const fetchMock = vi.fn(async () => new Response(JSON.stringify(body), { status }));
    vi.stubGlobal("fetch", fetchMock);
    return fetchMock;
  }

  it("asks with the language, the current version and the time, bypassing caches", async () => {
    localStorage.setItem("varnholt.app.lang", "en");
    vi.spyOn(Date, "now").mockReturnValue(1234);
    const fetchMock = serve(200, manifest());
    await expect(checkForAppUpdate()).resolves.toMatchObject({ version: "0.0.14" });
    expect(fetchMock).toHaveBeenCalledWith(`${MANIFEST_ENDPOINT}?lang=en&current=0.0.13&t=1234`, { cache: "no-store" });
  });

  it("answers null for the same version and fails on a failure status", async () => {
    serve(200, manifest({ version: "0.0.13" }));
    await expect(checkForAppUpdate()).resolves.toBeNull();
    serve(503, manifest());
    await expect(checkForAppUpdate()).rejects.toThrow();
  });
});
