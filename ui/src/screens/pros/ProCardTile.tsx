import { memo } from "react";
import { CrosshairPreview } from "../../preview/CrosshairPreview";
import { useInterfaceLocale } from "../../i18n/locale";
import { cardCrosshairParams, cardEdpi } from "./cards/cardView";
import { CountryFlag } from "./flags/CountryFlag";
import { isRefreshed, type ProCard } from "./cards/proCard";
import { Rating } from "./Rating";
import { RoleChip } from "./RoleChip";
import { TEXTS } from "./prosTexts";

/** "1280×960 · 4:3 · Stretched" */
export function resolutionLine(card: ProCard): string {
  const { resolutionW, resolutionH, aspectRatio, scalingMode } = card.video;
  return `${resolutionW}×${resolutionH} · ${aspectRatio}${scalingMode ? ` · ${scalingMode}` : ""}`;
}

/** A card's tile; drawn again only when its card changes, not when the list around it does. */
export const ProCardTile = memo(function ProCardTile({ card, onOpen }: { card: ProCard; onOpen: (id: string) => void }) {
  const locale = useInterfaceLocale();
  const refreshed = isRefreshed(card);
  return (
    <button
      type="button"
      data-card={card.id}
      onClick={() => onOpen(card.id)}
      className="flex flex-col gap-3 rounded-lg border border-border bg-card/60 p-4 text-left transition-colors hover:border-primary/50"
    >
      <div className="flex w-full items-start gap-2">
        <div className="min-w-0 flex-1">
          <div className="flex items-center gap-2">
            <CountryFlag emoji={card.country} height={14} />
            <span className="truncate font-bold" data-no-runtime-i18n="">
              {card.name}
            </span>
          </div>
          <div className="truncate text-xs text-muted-foreground" data-no-runtime-i18n="">
            {card.realName} · {card.team}
          </div>
        </div>
        <div className="flex shrink-0 flex-col items-end gap-1">
          <RoleChip role={card.role} />
          <Rating value={card.rating2024} />
          {refreshed && (
            <span className="rounded border border-green-500/40 bg-green-500/10 px-1.5 text-[10px] text-green-400">
              {TEXTS.refreshedBadge}
            </span>
          )}
        </div>
      </div>
      <div className="flex items-center gap-3">
        <CrosshairPreview params={cardCrosshairParams(card)} size={56} bgColor="#5a5a5a" />
        <div className="min-w-0 space-y-0.5 font-mono text-xs text-muted-foreground [overflow-wrap:anywhere]">
          <div data-no-runtime-i18n="">{resolutionLine(card)}</div>
          <div>
            {card.mouse.dpi} DPI · sens {card.mouse.sensitivity} · eDPI {cardEdpi(card)}
          </div>
          <div>{card.mouse.pollingRate}Hz</div>
          {refreshed && (
            <div className="text-green-400">
              {TEXTS.refreshedOn}
              <span data-no-runtime-i18n="">{new Date(card.settingsUpdatedAt as string).toLocaleDateString(locale)}</span>
            </div>
          )}
        </div>
      </div>
    </button>
  );
});
