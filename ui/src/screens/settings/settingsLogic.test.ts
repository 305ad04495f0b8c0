import { describe, expect, it } from "vitest";
import { formatBackupDate, formatBackupSize } from "./backupFormat";
import { flagsFoundIn, launchOptionsText, RECOMMENDED_FLAGS, steamFolderFromInstall, toggleFlag } from "./launchOptions";

describe("launch options", () => {
  it("starts from the four recommended flags in table order", () => {
    expect(launchOptionsText(RECOMMENDED_FLAGS)).toBe("-novid -nojoy +exec autoexec +fps_max 0");
  });

  it("appends a ticked flag at the end and removes an unticked one", () => {
    const ticked = toggleFlag(toggleFlag(RECOMMENDED_FLAGS, "-windowed"), "-fullscreen");
    expect(launchOptionsText(ticked)).toBe("-novid -nojoy +exec autoexec +fps_max 0 -windowed -fullscreen");
    expect(toggleFlag(ticked, "-nojoy")).toEqual(["-novid", "+exec autoexec", "+fps_max 0", "-windowed", "-fullscreen"]);
    expect(launchOptionsText(RECOMMENDED_FLAGS.reduce<string[]>(toggleFlag, [...RECOMMENDED_FLAGS]))).toBe("");
  });

  it.each([
    ["-novid -high", ["-novid", "-high"]],
    ["-high -novid", ["-novid", "-high"]],
    ["-highpriority", ["-high"]],
    ["-console", []],
    ["+exec autoexec -tickrate 128 -fullscreen", ["+exec autoexec", "-fullscreen", "-tickrate 128"]],
  ])("finds the offered flags in %j", (options, flags) => {
    expect(flagsFoundIn(options)).toEqual(flags);
  });

  it.each([
    ["Steam's own library on Linux", "/home/p/.local/share/Steam/steamapps/common/Counter-Strike Global Offensive", "/home/p/.local/share/Steam"],
    ["a path with backslashes", "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Counter-Strike Global Offensive", "C:/Program Files (x86)/Steam"],
    ["another library", "/mnt/games/SteamLibrary/steamapps/common/Counter-Strike Global Offensive", "/mnt/games/SteamLibrary"],
    ["a trailing separator counts as a part", "/s/steamapps/common/game/", "/s/steamapps"],
    ["too short a path", "common/game", ""],
    ["an empty path", "", ""],
  ])("derives the Steam folder from %s", (_name, install, steam) => {
    expect(steamFolderFromInstall(install)).toBe(steam);
  });
});

describe("backup rows", () => {
  it.each([
    [0, "0 B"],
    [512, "512 B"],
    [1023, "1023 B"],
    [1024, "1.0 KB"],
    [1536, "1.5 KB"],
    [2_097_152, "2048.0 KB"],
  ])("shows %d bytes as %s", (bytes, text) => {
    expect(formatBackupSize(bytes)).toBe(text);
  });

  it.each([
    ["unknown", "ru-RU", "unknown"],
    ["0", "ru-RU", "0"],
    ["", "en-US", ""],
    ["1700000000", "ru-RU", "14.11.2023, 22:13"],
    ["1700000000", "en-US", "11/14/2023, 10:13 PM"],
    ["1700000000.9 seconds", "ru-RU", "14.11.2023, 22:13"],
  ])("shows the time %j in %s as %j", (createdAt, locale, text) => {
    process.env.TZ = "UTC";
    expect(formatBackupDate(createdAt, locale)).toBe(text);
  });
});
