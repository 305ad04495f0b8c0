import { BIND_PRESETS } from "./data/bindPresets";

interface Props {
  value: string;
  onChange: (name: string) => void;
  onImport: () => void;
}

/** The pro presets: choose a player, then merge the player's binds over the current ones. */
export function PresetPicker({ value, onChange, onImport }: Props) {
  return (
    <section className="flex flex-col gap-1.5">
      <h2 className="text-sm font-semibold">Профи-пресеты</h2>
      <div className="flex flex-col gap-1.5">
        <select
          aria-label="Профи-пресеты"
          value={value}
          onChange={(event) => onChange(event.target.value)}
          className="h-8 w-full rounded-md border bg-background px-2 text-sm"
        >
          <option value="">Выбрать игрока...</option>
          {BIND_PRESETS.map(({ name }) => (
            <option key={name} value={name}>
              {name}
            </option>
          ))}
        </select>
        <button
          type="button"
          onClick={onImport}
          disabled={value === ""}
          className="h-8 rounded-md border px-2.5 text-sm hover:bg-muted disabled:pointer-events-none disabled:opacity-50"
        >
          Импортировать
        </button>
      </div>
    </section>
  );
}
