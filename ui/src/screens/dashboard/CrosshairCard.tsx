import { Crosshair } from "lucide-react";
import type { CurrentConfig } from "../../bridge/types";
import { VIEWMODEL_PICTURE } from "../../preview/artwork";
import { CrosshairPreview } from "../../preview/CrosshairPreview";
import { isOnText } from "../../stores/configImport/configText";
import type { HudSettings, VideoSettings, ViewmodelSettings } from "../../stores/gameSettings/sections";
import { previewAspect, settingText } from "./dashboardFormat";
import { InfoRow } from "./InfoRow";
import { previewCrosshairFromConfig } from "./previewCrosshair";
import { SectionCard } from "./SectionCard";

interface CrosshairCardProps {
  config: CurrentConfig | null;
  steamId: string | null;
  detecting: boolean;
  /** The viewmodel and HUD are not the game's yet: the preview waits for them. */
  pending: boolean;
  video: VideoSettings;
  viewmodel: ViewmodelSettings;
  hud: HudSettings;
  en: boolean;
}

const textOrNoData = (text: string | null | undefined) => (text == null ? "нет данных" : settingText(text));
const onOff = (text: string | null | undefined) => (isOnText(text) ? "вкл" : "выкл");

export function CrosshairCard({ config, steamId, detecting, pending, video, viewmodel, hud, en }: CrosshairCardProps) {
  const crosshair = config?.crosshair;
  return (
    <SectionCard icon={Crosshair} title="Текущий прицел" wide>
      <div className="grid gap-4 md:grid-cols-2">
        <div className="h-[250px] overflow-hidden rounded-md border border-border">
          {pending ? (
            <div data-skeleton className="size-full bg-muted/40" />
          ) : (
            <CrosshairPreview
              params={previewCrosshairFromConfig(config)}
              fill
              scene="mirage"
              aspectRatio={previewAspect(video)}
              fit="contain"
              showViewmodel
              viewmodelImg={VIEWMODEL_PICTURE}
              viewmodel={viewmodel}
              hud={hud}
              showHud
            />
          )}
        </div>
        {config ? (
          <div className="space-y-2">
            <InfoRow label="Стиль" value={textOrNoData(crosshair?.style)} />
            <InfoRow label="Размер" value={textOrNoData(crosshair?.size)} />
            <InfoRow label="Зазор" value={textOrNoData(crosshair?.gap)} />
            <InfoRow label="Толщина" value={textOrNoData(crosshair?.thickness)} />
            <InfoRow label="Точка" value={onOff(crosshair?.dot)} />
            <InfoRow label="Обводка" value={onOff(crosshair?.outline)} />
            <InfoRow
              label={en ? "Profile" : "Профиль"}
              value={steamId ?? (en ? "shared cfg" : "общий cfg")}
              hint={en ? "Showing crosshair from the active Steam profile." : "Показывается прицел активного Steam-профиля."}
            />
          </div>
        ) : (
          <p className="text-sm text-muted-foreground">
            {detecting ? "Загрузка конфига..." : "Конфиг прицела не загружен"}
          </p>
        )}
      </div>
    </SectionCard>
  );
}
