import { CircleCheck, Folder, TriangleAlert } from "lucide-react";
import type { Cs2Installation } from "../../bridge/types";
import { CardHeading, RefreshButton, SettingsCard } from "./SettingsCard";
import { TEXTS } from "./settingsTexts";

function PathLine({ label, path }: { label: string; path: string }) {
  return (
    <div className="flex items-start gap-2 text-sm">
      <Folder aria-hidden className="mt-0.5 size-4 shrink-0 text-muted-foreground" />
      <span className="shrink-0 text-muted-foreground">{label}</span>
      <span className="min-w-0 break-all font-mono">{path}</span>
    </div>
  );
}

function Status({ found }: { found: boolean }) {
  return found ? (
    <div className="flex items-center gap-2 text-green-500">
      <CircleCheck aria-hidden className="size-5" />
      <span>{TEXTS.found}</span>
    </div>
  ) : (
    <div className="flex items-center gap-2 text-yellow-500">
      <TriangleAlert aria-hidden className="size-5" />
      <span>{TEXTS.notFound}</span>
    </div>
  );
}

/** What game detection found; the previous result stays shown during a refresh. */
interface DetectionCardProps {
  detection: Cs2Installation | null;
  loading: boolean;
  onRefresh: () => void;
}

export function DetectionCard({ detection, loading, onRefresh }: DetectionCardProps) {
  return (
    <SettingsCard label={TEXTS.detectionTitle}>
      <div className="flex items-center justify-between">
        <CardHeading>{TEXTS.detectionTitle}</CardHeading>
        <RefreshButton label={TEXTS.detectionTitle} busy={loading} onClick={onRefresh} />
      </div>
      <div className="mt-3 space-y-2">
        {detection === null ? (
          <p className="text-sm text-muted-foreground">{TEXTS.loading}</p>
        ) : (
          <>
            <Status found={detection.found} />
            {detection.found && detection.cfg_path && <PathLine label={TEXTS.cfgFolder} path={detection.cfg_path} />}
            {detection.found && detection.userdata_cfg_path && (
              <PathLine label={TEXTS.userdataFolder} path={detection.userdata_cfg_path} />
            )}
            {detection.found && detection.steam_id && (
              <div className="flex gap-2 text-sm">
                <span className="text-muted-foreground">{TEXTS.steamId}</span>
                <span className="font-mono">{detection.steam_id}</span>
              </div>
            )}
          </>
        )}
      </div>
    </SettingsCard>
  );
}
