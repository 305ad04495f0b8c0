import { useState } from "react";
import { STAGE_VIEWMODEL_PICTURE } from "../../../../preview/artwork";
import { StageFrame } from "../../../../preview/stage/StageFrame";
import { StagePreview } from "../../../../preview/stage/StagePreview";
import { PREVIEW_ASPECT_MODES, sceneAt } from "../../../../preview/stage/stageTables";
import { useCrosshairStore } from "../../../../stores/crosshairStore";
import { useGameSettingsStore } from "../../../../stores/gameSettingsStore";
import { SidePanel } from "../SidePanel";
import { CrosshairPreviewPanel, type StageView } from "./CrosshairPreviewPanel";
import { CrosshairSettingsPanel, type EditorMode } from "./CrosshairSettingsPanel";

const INITIAL_VIEW: StageView = { mode: PREVIEW_ASPECT_MODES[0], resolution: "1920×1080", showWeapon: true, showHud: true };

/** In a window narrower than this, two open 320 px panels leave the stage too small: the preview panel starts folded. */
export const BOTH_PANELS_MIN_WIDTH = 1536;

/** Crosshair settings on the left, the live stage in the middle, preview options on the right. */
export function CrosshairTab() {
  const params = useCrosshairStore((s) => s.params);
  const background = useCrosshairStore((s) => s.background);
  const viewmodel = useGameSettingsStore((s) => s.viewmodel);
  const hud = useGameSettingsStore((s) => s.hud);
  const [mode, setMode] = useState<EditorMode>("simple");
  const [view, setView] = useState(INITIAL_VIEW);
  const [leftOpen, setLeftOpen] = useState(true);
  const [rightOpen, setRightOpen] = useState(() => window.innerWidth >= BOTH_PANELS_MIN_WIDTH);

  return (
    <div className="flex h-full min-h-[260px] gap-3">
      <SidePanel
        side="left"
        label="Настройки прицела"
        open={leftOpen}
        onToggle={() => setLeftOpen(!leftOpen)}
        foldTitle="Свернуть настройки"
        openTitle="Открыть настройки прицела"
      >
        <CrosshairSettingsPanel mode={mode} onMode={setMode} />
      </SidePanel>
      <div className="min-w-0 flex-1 overflow-hidden rounded-lg border">
        <StageFrame aspectRatio={view.mode.stageAspect}>
          <StagePreview
            params={params}
            scene={sceneAt(background).id}
            viewmodel={viewmodel}
            viewmodelImg={STAGE_VIEWMODEL_PICTURE}
            hud={hud}
            aspectRatio={view.mode.gameAspect}
            fit={view.mode.fit}
            resolution={view.resolution}
            showViewmodel={view.showWeapon}
            showHud={view.showHud}
          />
        </StageFrame>
      </div>
      <SidePanel
        side="right"
        label="Панель превью"
        open={rightOpen}
        onToggle={() => setRightOpen(!rightOpen)}
        foldTitle="Свернуть панель превью"
        openTitle="Открыть панель превью"
      >
        <CrosshairPreviewPanel view={view} onView={setView} />
      </SidePanel>
    </div>
  );
}
