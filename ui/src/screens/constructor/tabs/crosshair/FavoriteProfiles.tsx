import { Trash2 } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { useCrosshairStore } from "../../../../stores/crosshairStore";
import { PanelSection } from "../PanelSection";
import { POPULAR_PRESETS } from "./crosshairChoices";

/** Popular presets and the player's own saved crosshairs. */
export function FavoriteProfiles() {
  const favorites = useCrosshairStore((s) => s.favoriteProfiles);
  const { setParams, saveFavoriteProfile, removeFavoriteProfile } = useCrosshairStore.getState();
  const [name, setName] = useState("");

  const save = () => {
    saveFavoriteProfile(name);
    setName("");
    toast.success("Прицел сохранен в любимые");
  };

  return (
    <PanelSection title="Профили прицела">
      <p className="text-xs text-muted-foreground">Популярные варианты и твои сохраненные любимые.</p>
      <div className="text-xs font-medium">Популярные</div>
      <div className="grid grid-cols-2 gap-1">
        {POPULAR_PRESETS.map((preset) => (
          <button
            key={preset.id}
            type="button"
            onClick={() => {
              setParams(preset.params);
              toast.success("Применен профиль " + preset.name);
            }}
            className="rounded-md border px-2 py-1 text-left text-xs hover:bg-muted"
          >
            <div className="font-medium">{preset.name}</div>
            <div className="font-mono text-[10px] text-muted-foreground">{`s${preset.params.size} g${preset.params.gap}`}</div>
          </button>
        ))}
      </div>
      <div className="text-xs font-medium">Мои любимые</div>
      <div className="flex gap-1">
        <input
          value={name}
          placeholder="Название"
          aria-label="Название"
          onChange={(event) => setName(event.target.value)}
          onKeyDown={(event) => event.key === "Enter" && save()}
          className="h-8 min-w-0 flex-1 rounded-md border bg-input px-2 text-sm"
        />
        <button type="button" onClick={save} className="rounded-md border px-2.5 text-sm hover:bg-muted">
          Добавить
        </button>
      </div>
      {favorites.length === 0 ? (
        <p className="text-xs text-muted-foreground">Сохрани текущий прицел, чтобы быстро возвращаться к нему позже.</p>
      ) : (
        <ul className="space-y-1">
          {favorites.map((favorite) => (
            <li key={favorite.id} className="flex gap-1">
              <button
                type="button"
                onClick={() => setParams(favorite.params)}
                className="min-w-0 flex-1 rounded-md border px-2 py-1 text-left text-xs hover:bg-muted"
              >
                <div className="truncate font-medium">{favorite.name}</div>
                <div className="font-mono text-[10px] text-muted-foreground">
                  {`size ${favorite.params.size} · gap ${favorite.params.gap} · color ${favorite.params.color}`}
                </div>
              </button>
              <button
                type="button"
                title="Удалить профиль"
                aria-label="Удалить профиль"
                onClick={() => removeFavoriteProfile(favorite.id)}
                className="rounded-md border px-2 text-muted-foreground hover:bg-muted hover:text-foreground"
              >
                <Trash2 aria-hidden className="size-3.5" />
              </button>
            </li>
          ))}
        </ul>
      )}
    </PanelSection>
  );
}
