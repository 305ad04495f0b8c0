// What the import dialog counts and previews of a fetched page.

import { fieldText, type RawFields } from "../fields/rawFields";
import { IMPORT_SECTIONS, type ImportSectionId, type ProImportSection } from "./importSections";

export const hasField = (raw: RawFields, field: string) => fieldText(raw, field) !== undefined;

/** How many of the section's fields the page has. */
export function sectionFieldCount(section: ProImportSection, raw: RawFields): number {
  return section.fields.filter((field) => hasField(raw, field)).length;
}

// The words the import reads a switch by (on: those of rawFlag), and their opposites.
const SWITCH_WORDS: Readonly<Record<string, string>> = {
  yes: "1", true: "1", enabled: "1",
  no: "0", false: "0", disabled: "0",
};

/** A page's switch reads the game's way ("Yes" and "true" as "1", "No" and "false" as "0"); other texts as written. */
export const previewText = (text: string) => SWITCH_WORDS[text.trim().toLowerCase()] ?? text;

/** The selected sections' fields the page has, in section and field order, each once. */
export function previewEntries(raw: RawFields, selected: ReadonlySet<ImportSectionId>): Array<[string, string]> {
  const fields = IMPORT_SECTIONS.filter((section) => selected.has(section.id)).flatMap((section) => section.fields);
  return [...new Set(fields)].filter((field) => hasField(raw, field)).map((field) => [field, previewText(raw[field])]);
}

/** The summary line's parts, each only when its field is there and not empty. */
export function summaryParts(raw: RawFields): string[] {
  const part = (field: string, make: (text: string) => string) => {
    const text = fieldText(raw, field);
    return text ? [make(text)] : [];
  };
  return [
    ...part("dpi", (t) => `${t} DPI`),
    ...part("sensitivity", (t) => `sens ${t}`),
    ...part("edpi", (t) => `eDPI ${t}`),
    ...part("resolution", (t) => t),
    ...part("aspect_ratio", (t) => t),
    ...part("scaling_mode", (t) => t),
  ];
}
