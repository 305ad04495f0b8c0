import { Cloud, FileText, Gamepad2, LoaderCircle } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { toast } from "sonner";
import { CommandBridge } from "../../bridge/commandBridge";
import { computeMouseFeel } from "../../mouse/computeMouseFeel";
import { useGameSettingsStore } from "../../stores/gameSettingsStore";
import { useCs2Detection } from "../../stores/hooks/useCs2Detection";
import { useSystemInfo } from "../../stores/hooks/useSystemInfo";
import { useGameValuesPending } from "../../stores/loadGameAtStartup";
import { chooseGameFolder } from "./chooseGameFolder";
import { CrosshairCard } from "./CrosshairCard";
import { Cs2Card } from "./Cs2Card";
import { configsRead as hasReadConfigs } from "./dashboardFormat";
import { HardwareSummaryCard } from "./HardwareSummaryCard";
import { MemoryUsageCard } from "./MemoryUsageCard";
import { MouseCard } from "./MouseCard";
import { StatTile } from "./StatTile";
import { mouseTile, systemTile, videoTile } from "./statTiles";
import { StatusChip } from "./StatusChip";
import { statusChips, type StatusChipSpec } from "./statusChips";
import { useEnglishMode } from "./useEnglishMode";

const CHIP_ICONS: Record<StatusChipSpec["kind"], typeof Gamepad2> = {
  game: Gamepad2,
  configuration: FileText,
  cloud: Cloud,
};

/** Read-only summary of what the program knows about the game, the computer and the player's settings. */
export function DashboardScreen() {
  const en = useEnglishMode();
  const { systemInfo, isLoadingSystem } = useSystemInfo();
  const { detection, cs2Config, loading, refresh, selectSteamProfile } = useCs2Detection();
  const mouse = useGameSettingsStore((s) => s.mouse);
  const video = useGameSettingsStore((s) => s.video);
  const viewmodel = useGameSettingsStore((s) => s.viewmodel);
  const hud = useGameSettingsStore((s) => s.hud);
  // Until the start-up load is done, the settings above are the last start's: not shown as live.
  const gamePending = useGameValuesPending();
  const [cloudSyncOn, setCloudSyncOn] = useState(false);

  useEffect(() => {
    let shown = true;
    CommandBridge.checkSteamCloudSync().then(
      (on) => shown && setCloudSyncOn(on === true),
      () => {},
    );
    return () => {
      shown = false;
    };
  }, []);

  const feel = useMemo(() => computeMouseFeel(mouse), [mouse]);
  const configsRead = hasReadConfigs(cs2Config);
  const chips = statusChips({ detecting: loading, found: detection?.found === true, configsRead, cloudSyncOn });
  const tiles = [
    { ...mouseTile({ cm360: feel.cm360, edpi: feel.edpi, categoryLabel: feel.category.label }, en), pending: gamePending },
    { ...videoTile(video, en), pending: gamePending },
    systemTile(systemInfo, en),
  ];

  const chooseFolder = async () => {
    const failure = await chooseGameFolder(refresh);
    if (failure) toast.error(failure);
  };

  return (
    <div className="mx-auto max-w-6xl space-y-5">
      <header className="space-y-3">
        <div>
          <h1 className="text-2xl font-semibold">Обзор</h1>
          <p className="text-sm text-muted-foreground">Быстрый статус CS2, железа и основных игровых параметров.</p>
        </div>
        <div className="flex flex-wrap gap-2">
          {chips.map((chip) => (
            <StatusChip
              key={chip.kind}
              icon={chip.tone === "load" ? LoaderCircle : CHIP_ICONS[chip.kind]}
              tone={chip.tone}
              text={chip.text}
            />
          ))}
        </div>
      </header>

      <div className="grid gap-3 md:grid-cols-3">
        {tiles.map((tile) => (
          <StatTile key={tile.label} {...tile} />
        ))}
      </div>

      <div className="grid gap-4 xl:grid-cols-3">
        <HardwareSummaryCard info={systemInfo} loading={isLoadingSystem} en={en} />
        <Cs2Card
          detection={detection}
          loading={loading}
          configsRead={configsRead}
          en={en}
          onChooseFolder={() => void chooseFolder()}
          onSelectProfile={(profile) => void selectSteamProfile(profile)}
        />
        <MouseCard feel={feel} pending={gamePending} en={en} />
        <MemoryUsageCard info={systemInfo} loading={isLoadingSystem} en={en} />
        <CrosshairCard
          config={cs2Config}
          steamId={detection?.steam_id ?? null}
          detecting={loading}
          pending={gamePending}
          video={video}
          viewmodel={viewmodel}
          hud={hud}
          en={en}
        />
      </div>
    </div>
  );
}
