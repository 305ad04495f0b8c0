// Test page: draws the previews named in the address's "items" parameter (JSON) with the stores' values.
import { createRoot } from "react-dom/client";
import { CrosshairPreview, type CrosshairPreviewProps } from "../../src/preview/CrosshairPreview";
import { StageFrame } from "../../src/preview/stage/StageFrame";
import { StagePreview, type StagePreviewProps } from "../../src/preview/stage/StagePreview";
import { PREVIEW_ASPECT_MODES, sceneAt } from "../../src/preview/stage/stageTables";
import { useCrosshairStore } from "../../src/stores/crosshairStore";
import { useGameSettingsStore } from "../../src/stores/gameSettingsStore";

type Item =
  | { kind: "crosshair"; props?: Partial<CrosshairPreviewProps>; box?: { width: number; height: number } }
  | { kind: "stage"; mode?: string; props?: Partial<StagePreviewProps>; box: { width: number; height: number } };

function GalleryItem({ item, index }: { item: Item; index: number }) {
  const params = useCrosshairStore((s) => s.params);
  const background = useCrosshairStore((s) => s.background);
  const viewmodel = useGameSettingsStore((s) => s.viewmodel);
  const hud = useGameSettingsStore((s) => s.hud);
  const box = item.box ? { width: item.box.width, height: item.box.height } : {};

  if (item.kind === "crosshair") {
    return (
      <div data-item={index} style={box}>
        <CrosshairPreview params={params} viewmodel={viewmodel} hud={hud} {...item.props} />
      </div>
    );
  }
  const mode = PREVIEW_ASPECT_MODES.find((m) => m.id === item.mode) ?? PREVIEW_ASPECT_MODES[0];
  return (
    <div data-item={index} style={box}>
      <StageFrame aspectRatio={mode.stageAspect}>
        <StagePreview
          params={params}
          scene={sceneAt(background).id}
          viewmodel={viewmodel}
          hud={hud}
          aspectRatio={mode.gameAspect}
          fit={mode.fit}
          {...item.props}
        />
      </StageFrame>
    </div>
  );
}

const items: Item[] = JSON.parse(new URLSearchParams(location.search).get("items") ?? "[]");
createRoot(document.getElementById("root")!).render(
  <div style={{ display: "flex", flexWrap: "wrap", alignItems: "flex-start" }}>
    {items.map((item, i) => (
      <GalleryItem key={i} item={item} index={i} />
    ))}
  </div>,
);
