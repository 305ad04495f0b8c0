import { FolderOpen, Gamepad2 } from "lucide-react";
import type { Cs2Installation, SteamProfile } from "../../bridge/types";
import { useProfileLabelsStore } from "../../stores/profileLabelsStore";
import { InfoRow } from "./InfoRow";
import { SectionCard } from "./SectionCard";
import { SkeletonBar } from "./SkeletonBar";
import { SteamProfileRow } from "./SteamProfileRow";

interface Cs2CardProps {
  detection: Cs2Installation | null;
  loading: boolean;
  configsRead: boolean;
  en: boolean;
  onChooseFolder: () => void;
  onSelectProfile: (profile: SteamProfile) => void;
}

export function Cs2Card({ detection, loading, configsRead, en, onChooseFolder, onSelectProfile }: Cs2CardProps) {
  const labels = useProfileLabelsStore((s) => s.labels);
  // Only a card with nothing to show yet is a skeleton; a new look keeps the values on screen.
  if (loading && !detection) {
    return (
      <SectionCard icon={Gamepad2} title="CS2">
        <div className="space-y-2">
          <SkeletonBar width="60%" />
          <SkeletonBar width="85%" />
        </div>
      </SectionCard>
    );
  }
  if (!detection?.found) {
    return (
      <SectionCard icon={Gamepad2} title="CS2">
        <p className="text-sm font-medium text-red-400">CS2 не обнаружен</p>
        <p className="text-sm text-muted-foreground">
          Укажите папку Counter-Strike 2 вручную, если игра установлена не в стандартной библиотеке Steam.
        </p>
        <button
          type="button"
          onClick={onChooseFolder}
          className="inline-flex items-center gap-1.5 rounded-md bg-primary px-3 py-1.5 text-sm font-medium text-primary-foreground"
        >
          <FolderOpen aria-hidden className="size-4" />
          Указать путь
        </button>
      </SectionCard>
    );
  }
  const steamId = detection.steam_id;
  const activeLabel = steamId ? (labels[steamId] ?? "") : "";
  const profiles = detection.steam_profiles ?? [];
  return (
    <SectionCard icon={Gamepad2} title="CS2">
      <p className="text-sm font-medium text-green-400">Игра обнаружена</p>
      {detection.install_path && (
        <div className="flex items-start gap-2 rounded-md border border-border bg-muted/30 p-2 text-xs">
          <FolderOpen aria-hidden className="mt-0.5 size-3.5 shrink-0 text-muted-foreground" />
          <span className="break-all">{detection.install_path}</span>
        </div>
      )}
      <InfoRow
        label={en ? "Configs" : "Конфиги"}
        value={configsRead ? (en ? "loaded" : "прочитаны") : en ? "not loaded" : "не загружены"}
        hint={
          en
            ? "Status of reading cfg/vcfg files, not a guarantee autoexec ran in-game."
            : "Это статус чтения cfg/vcfg, не обещание что autoexec выполнен в игре."
        }
      />
      <InfoRow
        label="Профиль Steam"
        value={activeLabel || steamId || "нет данных"}
        hint={steamId ? `Steam ID: ${steamId}` : undefined}
      />
      {profiles.length > 1 && (
        <div className="space-y-2">
          <h3 className="text-xs font-medium text-muted-foreground">Профили Steam</h3>
          {profiles.map((profile) => (
            <SteamProfileRow
              key={profile.steam_id}
              profile={profile}
              label={labels[profile.steam_id] ?? ""}
              active={profile.steam_id === steamId}
              disabled={loading}
              en={en}
              onSelect={onSelectProfile}
            />
          ))}
        </div>
      )}
      <button
        type="button"
        onClick={onChooseFolder}
        className="inline-flex items-center gap-1.5 text-sm text-primary hover:underline"
      >
        <FolderOpen aria-hidden className="size-4" />
        Сменить путь вручную
      </button>
    </SectionCard>
  );
}
