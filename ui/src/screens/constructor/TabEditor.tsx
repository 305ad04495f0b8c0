import type { ConstructorTabId } from "./constructorTabs";
import { CONSTRUCTOR_TABS } from "./constructorTabs";
import { CrosshairTab } from "./tabs/crosshair/CrosshairTab";
import { HudTab } from "./tabs/hud/HudTab";
import { MouseTab } from "./tabs/mouse/MouseTab";
import { SoundTab } from "./tabs/sound/SoundTab";

/** The editor of the active tab; the video and game editors are not built yet and show their title. */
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
    default:
      return <h2 className="text-lg font-semibold">{CONSTRUCTOR_TABS.find((t) => t.id === tab)?.label}</h2>;
  }
}
