import { describe, expect, it } from "vitest";
import { formatBackupDate, formatBackupSize } from "./backupFormat";
import { flagsFoundIn, launchOptionsToSave, RECOMMENDED_FLAGS, steamRootFromProfile, toggleFlag } from "./launchOptions";

const launchOptionsText = (ticked: readonly string[]) => launchOptionsToSave(null, ticked);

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
    ["-highpriority", []],
    ["-novid -threads 80", ["-novid"]],
    ["-console", []],
    ["+exec autoexec -tickrate 128 -fullscreen", ["+exec autoexec", "-fullscreen", "-tickrate 128"]],
  ])("finds the offered flags in %j", (options, flags) => {
    expect(flagsFoundIn(options)).toEqual(flags);
  });

  it.each([
    ["a native root", "/home/p/.local/share/Steam/userdata/42/730/local/cfg", "/home/p/.local/share/Steam"],
    ["a Flatpak root", "/home/p/.var/app/com.valvesoftware.Steam/.local/share/Steam/userdata/7/730/local/cfg", "/home/p/.var/app/com.valvesoftware.Steam/.local/share/Steam"],
    ["a path with backslashes", "C:\\Program Files (x86)\\Steam\\userdata\\1\\730\\local\\cfg", "C:/Program Files (x86)/Steam"],
    ["too short a path", "730/local/cfg", ""],
  ])("finds the Steam root of %s", (_name, userdataCfg, root) => {
    expect(steamRootFromProfile(userdataCfg)).toBe(root);
  });

  const recommended = [...RECOMMENDED_FLAGS];
  it.each([
    ["nothing in Steam", null, recommended, "-novid -nojoy +exec autoexec +fps_max 0"],
    ["an untouched save", "-novid -high", ["-novid", "-high"], "-novid -high"],
    ["the player's own options", "-threads 4 -novid -freq 144 +fps_max 0", ["+fps_max 0", "-windowed"], "-threads 4 -freq 144 +fps_max 0 -windowed"],
    ["a wrapper", "gamemoderun %command% -novid", ["-nojoy"], "gamemoderun %command% -nojoy"],
    ["a wrapper toggling -novid", 'LD_PRELOAD="" gamemoderun %command% -novid', [], 'LD_PRELOAD="" gamemoderun %command%'],
    ["a wrapper gaining -novid", 'LD_PRELOAD="" gamemoderun %command%', ["-novid"], 'LD_PRELOAD="" gamemoderun %command% -novid'],
    ["flags of several words and spacing", "+exec  autoexec -threads 8 -threads 80", ["-novid"], "-threads 80 -novid"],
    ["a flag inside a longer option, ticked by the player", "-highpriority", ["-high"], "-highpriority -high"],
    ["every flag unticked", "-novid -nojoy", [], ""],
  ])("saves %s", (_name, current, ticked, saved) => {
    expect(launchOptionsToSave(current, ticked)).toBe(saved);
    // What was saved reads back as itself.
    expect(launchOptionsToSave(saved, ticked)).toBe(saved);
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
