import type { ConstructorTabId } from "./constructorTabs";
import { CrosshairTab } from "./tabs/crosshair/CrosshairTab";
import { GameTab } from "./tabs/game/GameTab";
import { HudTab } from "./tabs/hud/HudTab";
import { MouseTab } from "./tabs/mouse/MouseTab";
import { SoundTab } from "./tabs/sound/SoundTab";
import { VideoTab } from "./tabs/video/VideoTab";

/** The editor of the active tab. */
export function TabEditor({ tab }: { tab: ConstructorTabId }) {
  switch (tab) {
    case "crosshair":
      return <CrosshairTab />;
    case "hud":
      return <HudTab />;
    case "mouse":
      return <MouseTab />;
    case "sound":
      return <SoundTab />;
    case "video":
      return <VideoTab />;
    case "performance":
      return <GameTab />;
  }
}
