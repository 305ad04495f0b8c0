import { Cpu } from "lucide-react";
import { useState } from "react";
import type { Cs2Installation } from "../../../bridge/types";
import { isRefreshed, type ProCard } from "../cards/proCard";
import { CountryFlag } from "../flags/CountryFlag";
import { proSettingsSite } from "../proSettingsSite";
import { TEXTS } from "../prosTexts";
import { Rating } from "../Rating";
import { RoleChip } from "../RoleChip";
import { writeProConfig } from "./cardActions";
import { ComparisonBlock } from "./ComparisonBlock";
import { CrosshairBlock } from "./CrosshairBlock";
import { CloseButton, MODAL_HEADER, ModalFrame } from "./ModalFrame";
import { LaunchBlock, MouseBlock, NotesBlock, VideoBlock } from "./SettingsBlocks";

function ApplyConfigButton({ card, detection }: { card: ProCard; detection: Cs2Installation | null }) {
  const [writing, setWriting] = useState(false);
  const write = async () => {
    setWriting(true);
    try {
      await writeProConfig(card, detection);
    } finally {
      setWriting(false);
    }
  };
  return (
    <div className="space-y-1">
      <button
        type="button"
        disabled={writing}
        onClick={() => void write()}
        className="flex w-full items-center justify-center gap-2 rounded-md bg-primary px-3 py-2 text-sm font-medium text-primary-foreground disabled:opacity-60"
      >
        <Cpu aria-hidden className="size-4" />
        {writing ? (
          TEXTS.writing
        ) : (
          <span>
            {TEXTS.applyConfig}
            <span data-no-runtime-i18n="">{card.name}</span>
            {TEXTS.applyConfigEnd}
          </span>
        )}
      </button>
      <p className="text-center text-xs text-muted-foreground">{TEXTS.applyConfigNote}</p>
    </div>
  );
}

interface Props {
  card: ProCard;
  /** The game found, whose cfg folder the autoexec is written into. */
  detection: Cs2Installation | null;
  onClose: () => void;
}

/** One card in full; it follows the card when a refresh brings a new version. */
export function ProCardDialog({ card, detection, onClose }: Props) {
  return (
    <ModalFrame labelledBy="pro-card-title" width="max-w-[42rem]" onClose={onClose} closeOnBackdrop>
      <header className={`${MODAL_HEADER} flex items-start gap-3`}>
        <span className="pt-1.5">
          <CountryFlag emoji={card.country} height={20} />
        </span>
        <div className="min-w-0 flex-1">
          <h2 id="pro-card-title" className="text-lg font-bold" data-no-runtime-i18n="">
            {card.name}
          </h2>
          <div className="text-sm text-muted-foreground" data-no-runtime-i18n="">
            {card.realName} · {card.team}
          </div>
          <div className="mt-1 flex flex-wrap items-center gap-2">
            <RoleChip role={card.role} />
            <Rating value={card.rating2024} label={TEXTS.hltv} />
            {isRefreshed(card) && (
              <span className="rounded border border-green-500/40 bg-green-500/10 px-1.5 text-xs text-green-400" data-no-runtime-i18n="">
                {proSettingsSite().siteName}
              </span>
            )}
          </div>
        </div>
        <CloseButton onClose={onClose} />
      </header>
      <div className="space-y-5 p-4">
        <CrosshairBlock card={card} />
        <MouseBlock card={card} />
        <VideoBlock card={card} />
        <LaunchBlock card={card} />
        <NotesBlock card={card} />
        <ComparisonBlock card={card} />
        <ApplyConfigButton card={card} detection={detection} />
      </div>
    </ModalFrame>
  );
}
