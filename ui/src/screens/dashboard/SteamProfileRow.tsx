import { useState } from "react";
import type { SteamProfile } from "../../bridge/types";
import { MAX_LABEL_LENGTH, useProfileLabelsStore } from "../../stores/profileLabelsStore";
import { formatProfileDate } from "./dashboardFormat";

interface SteamProfileRowProps {
  profile: SteamProfile;
  label: string;
  active: boolean;
  disabled: boolean;
  en: boolean;
  onSelect: (profile: SteamProfile) => void;
}

export function SteamProfileRow({ profile, label, active, disabled, en, onSelect }: SteamProfileRowProps) {
  const setLabel = useProfileLabelsStore((s) => s.setLabel);
  // The field shows the text as typed; the store keeps it trimmed and cut.
  const [typed, setTyped] = useState(label);
  return (
    <div
      data-active={active}
      className={`space-y-2 rounded-md border p-2 ${active ? "border-primary" : "border-border"}`}
    >
      <button
        type="button"
        disabled={disabled || active}
        onClick={() => onSelect(profile)}
        className="w-full space-y-0.5 text-left text-sm disabled:cursor-default"
      >
        <div className="flex items-center justify-between gap-2">
          <span className="font-medium">{label || "Без названия"}</span>
          {active && <span className="text-xs text-primary">активен</span>}
        </div>
        <div className="font-mono text-xs text-muted-foreground">{`Steam ID ${profile.steam_id}`}</div>
        <div className="text-xs text-muted-foreground">{formatProfileDate(profile.last_modified_unix, en)}</div>
      </button>
      <label className="block space-y-1 text-xs">
        <span className="text-muted-foreground">Метка аккаунта</span>
        <input
          type="text"
          value={typed}
          placeholder="Например, Основной"
          maxLength={MAX_LABEL_LENGTH}
          onChange={(event) => {
            setTyped(event.target.value);
            setLabel(profile.steam_id, event.target.value);
          }}
          className="w-full rounded border border-input bg-background px-2 py-1 text-sm"
        />
      </label>
    </div>
  );
}
