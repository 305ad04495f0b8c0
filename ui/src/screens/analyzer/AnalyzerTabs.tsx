import { Activity, History, Search, type LucideIcon } from "lucide-react";
import { TEXTS } from "./analyzerTexts";

export type AnalyzerTab = "monitor" | "sessions" | "deep";

const TABS: { id: AnalyzerTab; label: string; Icon: LucideIcon }[] = [
  { id: "monitor", label: TEXTS.tabMonitor, Icon: Activity },
  { id: "sessions", label: TEXTS.tabSessions, Icon: History },
  { id: "deep", label: TEXTS.tabDeep, Icon: Search },
];

export function AnalyzerTabs({ active, onSelect }: { active: AnalyzerTab; onSelect: (tab: AnalyzerTab) => void }) {
  return (
    <div role="tablist" className="flex gap-1 border-b border-border">
      {TABS.map(({ id, label, Icon }) => (
        <button
          key={id}
          type="button"
          role="tab"
          aria-selected={id === active}
          onClick={() => onSelect(id)}
          className={`-mb-px inline-flex items-center gap-2 border-b-2 px-4 py-2 text-sm ${
            id === active ? "border-primary text-primary" : "border-transparent text-muted-foreground hover:text-foreground"
          }`}
        >
          <Icon aria-hidden className="size-4" />
          {label}
        </button>
      ))}
    </div>
  );
}
