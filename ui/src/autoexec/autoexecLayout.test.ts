import { describe, expect, it } from "vitest";
import { SETTING_TABLES } from "../stores/gameSettings/sections";
import { AUTOEXEC_SECTIONS, writtenCommands } from "./autoexecLayout";

const SETTING_SECTIONS = ["hud", "mouse", "sound", "game"] as const;
const byCommand = (a: { command: string }, b: { command: string }) => a.command.localeCompare(b.command);

/** The commands a section writes into the file. */
const fileCommands = (id: (typeof SETTING_SECTIONS)[number]) =>
  AUTOEXEC_SECTIONS[id].rows.flatMap((row) => ("command" in row && row.only !== "listing" ? [{ command: row.command, status: row.status }] : []));

describe("the autoexec layout", () => {
  it("writes each command once, and every setting whose descriptor says so with the descriptor's status", () => {
    const written = writtenCommands().map((entry) => entry.command);
    expect(new Set(written).size).toBe(written.length);
    const described = Object.values(SETTING_TABLES).flatMap((table) =>
      Object.values(table).flatMap((setting) => (setting.write ? [{ command: setting.cvar!, status: setting.write }] : [])),
    );
    const laidOut = SETTING_SECTIONS.flatMap((id) => fileCommands(id));
    expect(laidOut.sort(byCommand)).toEqual(described.sort(byCommand));
  });
});
