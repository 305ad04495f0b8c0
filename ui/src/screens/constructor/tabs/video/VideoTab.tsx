import { VideoSettingsPanel } from "./VideoSettingsPanel";
import { VideoWritePanel } from "./VideoWritePanel";

/** The game's video settings on the left; the write button, summary and advice on the right. */
export function VideoTab() {
  return (
    <div className="flex h-full min-h-0 gap-4">
      <VideoSettingsPanel />
      <VideoWritePanel />
    </div>
  );
}
