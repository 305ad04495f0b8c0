import { ChevronDown, ChevronUp, Search } from "lucide-react";
import { ALL_ROLES, type RoleFilter, type SortDirection, type SortKey } from "./cards/cardList";
import { PRO_ROLES } from "./cards/proCard";
import { TEXTS } from "./prosTexts";

const ROLE_FILTERS: readonly RoleFilter[] = [ALL_ROLES, ...PRO_ROLES];

const SORTS: ReadonlyArray<readonly [SortKey, string]> = [
  ["rating", TEXTS.sortRating],
  ["edpi", TEXTS.sortEdpi],
  ["sens", TEXTS.sortSens],
  ["name", TEXTS.sortName],
];

const toggleClass = (active: boolean) =>
  `rounded-md border px-2.5 py-1 text-sm ${
    active ? "border-primary bg-primary text-primary-foreground" : "border-border text-muted-foreground hover:text-foreground"
  }`;

interface Props {
  search: string;
  onSearch: (text: string) => void;
  role: RoleFilter;
  onRole: (role: RoleFilter) => void;
  sort: { key: SortKey; direction: SortDirection };
  onSort: (key: SortKey) => void;
  shown: number;
}

export function CardFilters({ search, onSearch, role, onRole, sort, onSort, shown }: Props) {
  const Chevron = sort.direction === "desc" ? ChevronDown : ChevronUp;
  return (
    <div className="space-y-3">
      <div className="flex flex-wrap items-center gap-2">
        <label className="relative min-w-64 flex-1">
          <Search aria-hidden className="absolute top-1/2 left-2.5 size-4 -translate-y-1/2 text-muted-foreground" />
          <input
            type="search"
            value={search}
            onChange={(event) => onSearch(event.target.value)}
            placeholder={TEXTS.searchPlaceholder}
            className="w-full rounded-md border border-border bg-background py-1.5 pr-3 pl-8 text-sm"
          />
        </label>
        <div className="flex flex-wrap gap-1" role="group" aria-label="role">
          {ROLE_FILTERS.map((filter) => (
            <button
              key={filter}
              type="button"
              aria-pressed={filter === role}
              onClick={() => onRole(filter)}
              className={toggleClass(filter === role)}
            >
              {filter}
            </button>
          ))}
        </div>
      </div>
      <div className="flex flex-wrap items-center gap-1 text-sm">
        <span className="mr-1 text-muted-foreground">{TEXTS.sortLabel}</span>
        {SORTS.map(([key, label]) => (
          <button
            key={key}
            type="button"
            aria-pressed={sort.key === key}
            data-sort={key}
            onClick={() => onSort(key)}
            className={`inline-flex items-center gap-1 rounded-md px-2 py-1 ${
              sort.key === key ? "bg-primary/15 text-primary" : "text-muted-foreground hover:text-foreground"
            }`}
          >
            {label}
            {sort.key === key && <Chevron aria-hidden className="size-3.5" data-direction={sort.direction} />}
          </button>
        ))}
        <span className="ml-auto text-muted-foreground" data-shown-count>
          {shown}
          {TEXTS.playersShown}
        </span>
      </div>
    </div>
  );
}
