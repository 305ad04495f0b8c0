import { GitCompare } from "lucide-react";
import { useCrosshairStore } from "../../../stores/crosshairStore";
import { useGameSettingsStore } from "../../../stores/gameSettingsStore";
import { comparisonRows } from "../cards/comparison";
import type { ProCard } from "../cards/proCard";
import { TEXTS } from "../prosTexts";
import { SectionTitle } from "./ModalFrame";

export function ComparisonBlock({ card }: { card: ProCard }) {
  const mouse = useGameSettingsStore((s) => s.mouse);
  const video = useGameSettingsStore((s) => s.video);
  const crosshair = useCrosshairStore((s) => s.params);
  const rows = comparisonRows(card, { mouse, video, crosshair });
  return (
    <section>
      <SectionTitle icon={GitCompare}>
        {TEXTS.compareTitle}
        <span data-no-runtime-i18n="">{card.name}</span>
      </SectionTitle>
      <table className="w-full font-mono text-xs" data-comparison>
        <thead>
          <tr className="text-left text-muted-foreground">
            <th className="py-1 font-normal">{TEXTS.compareParam}</th>
            <th className="py-1 font-normal">{TEXTS.compareYou}</th>
            <th className="py-1 font-normal" data-no-runtime-i18n="">
              {card.name}
            </th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.label} data-differs={row.differs} className={row.differs ? "bg-yellow-500/10" : undefined}>
              <td className="py-1">{row.label}</td>
              <td className={`py-1 ${row.differs ? "text-yellow-400" : ""}`}>{row.user}</td>
              <td className="py-1">{row.pro}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </section>
  );
}
