import { Check } from "lucide-react";
import type { ProPlayerSettings } from "../../../bridge/types";
import { CrosshairPreview } from "../../../preview/CrosshairPreview";
import { crosshairFromRawFields, type RawFields } from "../fields/rawFields";
import { TEXTS } from "../prosTexts";
import { IMPORT_SECTIONS, type ImportSectionId } from "./importSections";
import { previewEntries, sectionFieldCount, summaryParts } from "./importView";

/** Who was found, the main values and how many fields the page gave. */
export function FetchedSummary({ record }: { record: ProPlayerSettings }) {
  const raw: RawFields = record.raw_fields ?? {};
  const parts = summaryParts(raw);
  return (
    <div className="flex items-center gap-3 rounded-lg border border-green-500/40 bg-green-500/10 p-3" data-import-summary>
      <CrosshairPreview params={crosshairFromRawFields(raw)} size={60} bgColor="#2d2d2d" />
      <div className="min-w-0 flex-1 [overflow-wrap:anywhere]" data-no-runtime-i18n="">
        <div className="font-bold">{record.player_name}</div>
        <div className="text-sm text-muted-foreground">{record.team}</div>
        {/* Wraps rather than cuts, so the share code at its end is always seen. */}
        <div className="font-mono text-xs">
          {parts.join(" · ")}
          {record.crosshair_share_code && (
            <span className="ml-2 inline-block max-w-full text-primary" data-share-code>
              {record.crosshair_share_code}
            </span>
          )}
        </div>
      </div>
      <div className="flex shrink-0 items-center gap-1 text-sm text-green-400">
        <Check aria-hidden className="size-4" />
        <span data-field-count>{Object.keys(raw).length}</span>
        {TEXTS.fieldsCount}
      </div>
    </div>
  );
}

interface TogglesProps {
  raw: RawFields;
  selected: ReadonlySet<ImportSectionId>;
  onToggle: (id: ImportSectionId) => void;
}

/** The five sections, each with how many of its fields the page has. */
export function SectionToggles({ raw, selected, onToggle }: TogglesProps) {
  return (
    <div className="grid grid-cols-2 gap-2">
      {IMPORT_SECTIONS.map((section) => {
        const on = selected.has(section.id);
        const count = sectionFieldCount(section, raw);
        const Icon = section.icon;
        return (
          <button
            key={section.id}
            type="button"
            role="checkbox"
            aria-checked={on}
            data-section={section.id}
            onClick={() => onToggle(section.id)}
            className={`flex items-center gap-2 rounded-md border p-2 text-left text-sm ${on ? "border-primary bg-primary/10" : "border-border"}`}
          >
            <span className={`flex size-4 items-center justify-center rounded border ${on ? "border-primary bg-primary text-primary-foreground" : "border-border"}`}>
              {on && <Check aria-hidden className="size-3" />}
            </span>
            <Icon aria-hidden className="size-4 text-muted-foreground" />
            <span className="flex-1">{section.label}</span>
            {count > 0 && (
              <span className="text-xs text-muted-foreground">
                {count}
                {TEXTS.fieldsCount}
              </span>
            )}
          </button>
        );
      })}
    </div>
  );
}

/** The selected sections' fields as the page wrote them. */
export function ValuePreview({ raw, selected }: { raw: RawFields; selected: ReadonlySet<ImportSectionId> }) {
  const entries = previewEntries(raw, selected);
  return (
    <div className="space-y-1">
      <div className="text-sm font-medium">{TEXTS.previewTitle}</div>
      <ul className="max-h-52 overflow-y-auto rounded-md border border-border p-2 font-mono text-xs" data-import-preview>
        {entries.length === 0 ? (
          <li className="text-muted-foreground">{TEXTS.previewEmpty}</li>
        ) : (
          entries.map(([field, text], index) => (
            <li key={index} className="flex justify-between gap-2" data-no-runtime-i18n="">
              <span className="text-muted-foreground">{field}</span>
              <span className="max-w-[140px] truncate">{text}</span>
            </li>
          ))
        )}
      </ul>
    </div>
  );
}
