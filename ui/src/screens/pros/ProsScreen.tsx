import { Link, RefreshCw, Trophy } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { BetaNotice } from "../../notices/BetaNotice";
import { useShownAfterFirstFrame } from "../../platform/useAfterFirstPaint";
import { useCs2Detection } from "../../stores/hooks/useCs2Detection";
import { BUILTIN_PRO_CARDS } from "./cards/builtinCards";
import {
  ALL_ROLES,
  filterCards,
  nextSort,
  shownCards,
  sortCards,
  type RoleFilter,
  type SortDirection,
  type SortKey,
} from "./cards/cardList";
import { isRefreshed } from "./cards/proCard";
import { loadProCardsCache } from "./cards/proCardsCache";
import { CardFilters } from "./CardFilters";
import { ProCardDialog } from "./dialog/ProCardDialog";
import { ProImportDialog } from "./importer/ProImportDialog";
import { ProCardTile } from "./ProCardTile";
import { proSettingsSite } from "./proSettingsSite";
import { TEXTS } from "./prosTexts";
import { RefreshProgressPanel } from "./RefreshProgressPanel";
import { isRefreshRunning } from "./refresh/refreshAll";
import { IDLE_PROGRESS, progressShown, useProsRefreshStore } from "./refresh/refreshStore";
import { startRefresh } from "./refresh/startRefresh";

const CARD_GRID = "grid grid-cols-1 gap-3 md:grid-cols-2 xl:grid-cols-3";

/** The cards' place while they are being drawn: still outlines of the first tiles. */
function CardGridPlaceholder() {
  return (
    <div aria-busy="true" className={CARD_GRID}>
      {Array.from({ length: 6 }, (_, index) => (
        <div key={index} className="h-36 rounded-lg border border-border bg-card/30" />
      ))}
    </div>
  );
}

export function ProsScreen() {
  const { detection } = useCs2Detection();
  const cache = useProsRefreshStore((s) => s.cache);
  const progress = useProsRefreshStore((s) => s.progress);
  const [search, setSearch] = useState("");
  const [role, setRole] = useState<RoleFilter>(ALL_ROLES);
  const [sort, setSort] = useState<{ key: SortKey; direction: SortDirection }>({ key: "rating", direction: "desc" });
  const [openId, setOpenId] = useState<string | null>(null);
  const [importOpen, setImportOpen] = useState(false);
  // On the first visit the header and the filters come in the click's own frame, the cards next.
  const cardsShown = useShownAfterFirstFrame("pros");

  // Each visit reads the cache (and writes it back); a finished refresh's progress is not kept across visits.
  useEffect(() => {
    const store = useProsRefreshStore.getState();
    if (!isRefreshRunning()) store.setProgress({ ...IDLE_PROGRESS });
    store.setCache(loadProCardsCache());
  }, []);

  const cards = useMemo(() => shownCards(BUILTIN_PRO_CARDS, cache), [cache]);
  const listed = useMemo(
    () => sortCards(filterCards(cards, search, role), sort.key, sort.direction),
    [cards, search, role, sort],
  );
  const openCard = openId === null ? undefined : cards.find((card) => card.id === openId);
  const refreshedCount = cards.filter(isRefreshed).length;
  const { siteName } = proSettingsSite();

  return (
    <div className="mx-auto max-w-6xl space-y-5">
      <header className="flex flex-wrap items-start gap-4">
        <div className="min-w-0 flex-1">
          <h1 className="text-2xl font-semibold">{TEXTS.title}</h1>
          <p className="text-sm text-muted-foreground" data-pros-count>
            {cards.length}
            {TEXTS.countConfigs}
            {refreshedCount}
            {TEXTS.countRefreshed}
            <span data-no-runtime-i18n="">{siteName}</span>
          </p>
        </div>
        <div className="flex gap-2">
          <button
            type="button"
            disabled={progress.running}
            onClick={startRefresh}
            className="inline-flex items-center gap-1.5 rounded-md border border-green-500/50 px-3 py-1.5 text-sm text-green-400 hover:bg-green-500/10 disabled:opacity-60"
          >
            <RefreshCw aria-hidden className={`size-4 ${progress.running ? "animate-spin" : ""}`} />
            {progress.running ? TEXTS.refreshing : TEXTS.refreshAll}
          </button>
          <button
            type="button"
            onClick={() => setImportOpen(true)}
            className="inline-flex items-center gap-1.5 rounded-md border border-primary/50 px-3 py-1.5 text-sm text-primary hover:bg-primary/10"
          >
            <Link aria-hidden className="size-4" />
            {TEXTS.importByUrl}
          </button>
        </div>
      </header>

      <BetaNotice title={TEXTS.betaTitle} text={TEXTS.betaText} />

      {progressShown(progress) && <RefreshProgressPanel progress={progress} />}

      <CardFilters
        search={search}
        onSearch={setSearch}
        role={role}
        onRole={setRole}
        sort={sort}
        onSort={(key) => setSort((current) => nextSort(current, key))}
        shown={listed.length}
      />

      {!cardsShown ? (
        <CardGridPlaceholder />
      ) : listed.length === 0 ? (
        <div className="flex flex-col items-center gap-3 py-16 text-muted-foreground">
          <Trophy aria-hidden className="size-16 opacity-30" />
          <p>{TEXTS.nothingFound}</p>
        </div>
      ) : (
        <div className={CARD_GRID}>
          {listed.map((card) => (
            <ProCardTile key={card.id} card={card} onOpen={setOpenId} />
          ))}
        </div>
      )}

      {openCard && <ProCardDialog card={openCard} detection={detection} onClose={() => setOpenId(null)} />}
      {importOpen && <ProImportDialog onClose={() => setImportOpen(false)} />}
    </div>
  );
}
