import { Download, Link, LoaderCircle } from "lucide-react";
import { useRef, useState } from "react";
import { toast } from "sonner";
import { CommandBridge } from "../../../bridge/commandBridge";
import { errorText } from "../../../bridge/errorText";
import type { ProPlayerSettings } from "../../../bridge/types";
import { CloseButton, MODAL_HEADER, ModalFrame } from "../dialog/ModalFrame";
import type { RawFields } from "../fields/rawFields";
import { pieces, type Piece } from "../textPieces";
import { proSettingsSite } from "../proSettingsSite";
import { TEXTS } from "../prosTexts";
import { applyImportSections } from "./applyImportSections";
import { FetchedSummary, SectionToggles, ValuePreview } from "./ImportParts";
import { ALL_SECTION_IDS, type ImportSectionId } from "./importSections";

/** Nicknames the quick-fill buttons put into the address, letter case kept. */
const QUICK_FILL = ["Kestrun", "Velmo", "Orsk", "Sylden", "Brask", "Quorvin", "Zelko", "Arnel", "Nallo", "Marlo"] as const;
const PLACEHOLDER_NICKNAME = "Kestrun";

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
      <header className={`${MODAL_HEADER} flex items-center gap-2`}>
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
              data-autofocus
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
