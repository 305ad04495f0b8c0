// The mouse, video, launch options and notes of a card in its dialog.

import { Copy, Monitor, MousePointer2, Terminal, Trophy, Star } from "lucide-react";
import { localeDateTime } from "../../../format/localeDateTime";
import { useInterfaceLocale } from "../../../i18n/locale";
import { cardEdpi } from "../cards/cardView";
import type { ProCard } from "../cards/proCard";
import { readRefreshNote } from "../cards/refreshNote";
import { pieces } from "../textPieces";
import { TEXTS } from "../prosTexts";
import { copyLaunchOptions } from "./cardActions";
import { EdpiTransfer } from "./EdpiTransfer";
import { InfoRow, SectionTitle } from "./ModalFrame";

const onOff = (on: boolean) => (on ? TEXTS.on : TEXTS.off);

export function MouseBlock({ card }: { card: ProCard }) {
  const m = card.mouse;
  return (
    <section>
      <SectionTitle icon={MousePointer2}>{TEXTS.mouse}</SectionTitle>
      <InfoRow label={TEXTS.dpi}>{m.dpi}</InfoRow>
      <InfoRow label={TEXTS.sensitivity}>{m.sensitivity}</InfoRow>
      <InfoRow label={TEXTS.edpi}>{cardEdpi(card)}</InfoRow>
      <InfoRow label={TEXTS.zoomSens}>{m.zoomSensitivity}</InfoRow>
      <InfoRow label={TEXTS.pollingRate}>
        {m.pollingRate}
        {TEXTS.hz}
      </InfoRow>
      <InfoRow label={TEXTS.rawInput}>{onOff(m.rawInput)}</InfoRow>
      <EdpiTransfer card={card} />
    </section>
  );
}

export function VideoBlock({ card }: { card: ProCard }) {
  const v = card.video;
  return (
    <section>
      <SectionTitle icon={Monitor}>{TEXTS.video}</SectionTitle>
      <InfoRow label={TEXTS.resolution}>
        {v.resolutionW}×{v.resolutionH}
      </InfoRow>
      <InfoRow label={TEXTS.aspect}>
        <span data-no-runtime-i18n="">{v.aspectRatio}</span>
      </InfoRow>
      <InfoRow label={TEXTS.displayMode}>
        <span data-no-runtime-i18n="">{v.displayMode}</span>
      </InfoRow>
      {v.scalingMode && (
        <InfoRow label={TEXTS.scaling}>
          <span data-no-runtime-i18n="">{v.scalingMode}</span>
        </InfoRow>
      )}
      <InfoRow label={TEXTS.shadows}>{v.shadows}</InfoRow>
      <InfoRow label={TEXTS.textures}>{v.textures}</InfoRow>
      <InfoRow label={TEXTS.msaa}>{onOff(v.msaa)}</InfoRow>
      <InfoRow label={TEXTS.vsync}>{onOff(v.vsync)}</InfoRow>
    </section>
  );
}

export function LaunchBlock({ card }: { card: ProCard }) {
  return (
    <section>
      <SectionTitle icon={Terminal}>{TEXTS.launchOptions}</SectionTitle>
      <div className="flex items-center gap-2">
        <code className="min-w-0 flex-1 rounded-md bg-black/40 px-2 py-1 font-mono text-xs break-all" data-no-runtime-i18n="">
          {card.launch}
        </code>
        <button
          type="button"
          aria-label={TEXTS.launchOptions}
          title={TEXTS.launchOptions}
          onClick={() => copyLaunchOptions(card)}
          className="rounded-md border border-border p-1.5 hover:bg-muted"
        >
          <Copy aria-hidden className="size-4" />
        </button>
      </div>
    </section>
  );
}

/**
 * A refreshed card's first note names the site and the time: its fixed start is translated
 * and the time is written in the interface's language.
 */
function noteText(note: string, locale: string) {
  if (!note.startsWith(TEXTS.notableRefreshed)) return note;
  const refresh = readRefreshNote(note);
  const rest = refresh ? `${refresh.site}: ${localeDateTime(refresh.at, locale)}` : note.slice(TEXTS.notableRefreshed.length);
  return pieces([TEXTS.notableRefreshed, { value: rest, data: true }]);
}

export function NotesBlock({ card }: { card: ProCard }) {
  const locale = useInterfaceLocale();
  if (card.notable.length === 0) return null;
  return (
    <section>
      <SectionTitle icon={Trophy}>{TEXTS.notable}</SectionTitle>
      <ul className="space-y-1 text-sm">
        {card.notable.map((note, index) => (
          <li key={index} className="flex items-start gap-2">
            <Star aria-hidden className="mt-0.5 size-3.5 shrink-0 fill-yellow-400 text-yellow-400" />
            <span>{noteText(note, locale)}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
