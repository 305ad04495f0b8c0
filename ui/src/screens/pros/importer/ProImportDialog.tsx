import { Check, Download, Link, LoaderCircle } from "lucide-react";
import { useRef, useState } from "react";
import { toast } from "sonner";
import { CommandBridge } from "../../../bridge/commandBridge";
import { errorText } from "../../../bridge/errorText";
import type { ProPlayerSettings } from "../../../bridge/types";
import { CrosshairPreview } from "../../../preview/CrosshairPreview";
import { CloseButton, ModalFrame } from "../dialog/ModalFrame";
import { crosshairFromRawFields, type RawFields } from "../fields/rawFields";
import { pieces, type Piece } from "../Pieces";
import { proSettingsSite } from "../proSettingsSite";
import { TEXTS } from "../prosTexts";
import { applyImportSections } from "./applyImportSections";
import { ALL_SECTION_IDS, IMPORT_SECTIONS, type ImportSectionId } from "./importSections";
import { previewEntries, sectionFieldCount, summaryParts } from "./importView";

/** Nicknames the quick-fill buttons put into the address, letter case kept. */
const QUICK_FILL = ["Kestrun", "Velmo", "Orsk", "Sylden", "Brask", "Quorvin", "Zelko", "Arnel", "Nallo", "Marlo"] as const;
const PLACEHOLDER_NICKNAME = "Kestrun";

function FetchedSummary({ record }: { record: ProPlayerSettings }) {
  const raw: RawFields = record.raw_fields ?? {};
  const parts = summaryParts(raw);
  return (
    <div className="flex items-center gap-3 rounded-lg border border-green-500/40 bg-green-500/10 p-3" data-import-summary>
      <CrosshairPreview params={crosshairFromRawFields(raw)} size={60} bgColor="#2d2d2d" />
      <div className="min-w-0 flex-1" data-no-runtime-i18n="">
        <div className="font-bold">{record.player_name}</div>
        <div className="text-sm text-muted-foreground">{record.team}</div>
        <div className="truncate font-mono text-xs">
          {parts.join(" · ")}
          {record.crosshair_share_code && <span className="ml-2 text-primary">{record.crosshair_share_code}</span>}
        </div>
      </div>
      <div className="flex items-center gap-1 text-sm text-green-400">
        <Check aria-hidden className="size-4" />
        <span data-field-count>{Object.keys(raw).length}</span>
        {TEXTS.fieldsCount}
      </div>
    </div>
  );
}

function SectionToggles({ raw, selected, onToggle }: { raw: RawFields; selected: ReadonlySet<ImportSectionId>; onToggle: (id: ImportSectionId) => void }) {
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

function ValuePreview({ raw, selected }: { raw: RawFields; selected: ReadonlySet<ImportSectionId> }) {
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

/** One player's settings from a pasted page address, applied section by section to the constructor's stores. */
export function ProImportDialog({ onClose }: { onClose: () => void }) {
  const site = proSettingsSite();
  const [address, setAddress] = useState("");
  const [loading, setLoading] = useState(false);
  const [record, setRecord] = useState<ProPlayerSettings | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [selected, setSelected] = useState<ReadonlySet<ImportSectionId>>(() => new Set(ALL_SECTION_IDS));
  const inFlight = useRef(false);
  const trimmed = address.trim();

  const fetchPage = async () => {
    if (!trimmed || inFlight.current) return;
    inFlight.current = true;
    setLoading(true);
    setError(null);
    setRecord(null);
    try {
      setRecord(await CommandBridge.fetchProSettingsPlayer(trimmed));
    } catch (failure) {
      setError(errorText(failure));
    } finally {
      inFlight.current = false;
      setLoading(false);
    }
  };

  const toggle = (id: ImportSectionId) =>
    setSelected((current) => {
      const next = new Set(current);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });
  const allSelected = selected.size === ALL_SECTION_IDS.length;

  const apply = (current: ProPlayerSettings) => {
    const words = applyImportSections(current, selected);
    const listed: Piece[] = words.flatMap((word, index) => (index === 0 ? [word] : [", ", word]));
    toast.success(pieces([TEXTS.toastApplied, ...listed, " — ", { value: current.player_name, data: true }]));
  };

  const raw: RawFields = record?.raw_fields ?? {};
  return (
    <ModalFrame labelledBy="pro-import-title" width="max-w-[36rem]" onClose={onClose} closeOnBackdrop={false}>
      <header className="flex items-center gap-2 border-b border-border p-4">
        <Link aria-hidden className="size-4 text-primary" />
        <h2 id="pro-import-title" className="flex-1 font-semibold">
          {TEXTS.importTitle}
          <span data-no-runtime-i18n="">{site.siteName}</span>
        </h2>
        <CloseButton onClose={onClose} />
      </header>
      <div className="space-y-4 p-4">
        <div className="space-y-2">
          <p className="text-sm text-muted-foreground">
            {TEXTS.importPrompt}
            <span data-no-runtime-i18n="">{site.siteName.toLowerCase()}</span>
          </p>
          <div className="flex gap-2">
            <input
              type="url"
              aria-label="URL"
              value={address}
              onChange={(event) => setAddress(event.target.value)}
              onKeyDown={(event) => {
                if (event.key === "Enter") void fetchPage();
              }}
              placeholder={`${site.playersBase}${PLACEHOLDER_NICKNAME}/`}
              className="min-w-0 flex-1 rounded-md border border-border bg-background px-2 py-1.5 font-mono text-sm"
            />
            <button
              type="button"
              disabled={loading || !trimmed}
              onClick={() => void fetchPage()}
              className="inline-flex items-center gap-1.5 rounded-md bg-primary px-3 py-1.5 text-sm font-medium text-primary-foreground disabled:opacity-60"
            >
              {loading ? <LoaderCircle aria-hidden className="size-4 animate-spin" /> : <Download aria-hidden className="size-4" />}
              {loading ? TEXTS.loading : TEXTS.load}
            </button>
          </div>
          <div className="flex flex-wrap gap-1">
            {QUICK_FILL.map((nickname) => (
              <button
                key={nickname}
                type="button"
                onClick={() => setAddress(`${site.playersBase}${nickname}/`)}
                className="rounded border border-border px-1.5 py-0.5 font-mono text-xs text-muted-foreground hover:text-foreground"
              >
                {nickname}
              </button>
            ))}
          </div>
        </div>
        {error !== null && (
          <div role="alert" className="rounded-md border border-destructive/50 bg-destructive/10 p-2 text-sm text-destructive" data-no-runtime-i18n="">
            {error}
          </div>
        )}
        {record && (
          <>
            <FetchedSummary record={record} />
            <div className="flex items-center">
              <span className="flex-1 text-sm font-medium">{TEXTS.whatToApply}</span>
              <button
                type="button"
                onClick={() => setSelected(allSelected ? new Set() : new Set(ALL_SECTION_IDS))}
                className="text-sm text-primary hover:underline"
              >
                {allSelected ? TEXTS.clearAll : TEXTS.selectAll}
              </button>
            </div>
            <SectionToggles raw={raw} selected={selected} onToggle={toggle} />
          </>
        )}
        {record && <ValuePreview raw={raw} selected={selected} />}
        {record && (
          <footer className="space-y-1">
            <button
              type="button"
              disabled={selected.size === 0}
              onClick={() => apply(record)}
              className="flex w-full items-center justify-center gap-2 rounded-md bg-primary px-3 py-2 text-sm font-medium text-primary-foreground disabled:opacity-60"
            >
              <Download aria-hidden className="size-4" />
              <span>
                {TEXTS.applySections}
                <span data-no-runtime-i18n="">{record.player_name}</span>
              </span>
            </button>
            <p className="text-xs text-muted-foreground">{TEXTS.applySectionsNote}</p>
          </footer>
        )}
      </div>
    </ModalFrame>
  );
}
