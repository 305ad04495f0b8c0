import { categorizeBind } from "./categorizeBind";
import { BIND_CATEGORIES, type BindCategoryId } from "./data/bindCategories";
import { BIND_PALETTE, type PaletteAction } from "./data/bindPalette";
import { ink } from "../../styles/ink";

interface Props {
  current: string | undefined;
  onPick: (action: string) => void;
}

/** The palette's actions grouped by category, groups in the order of their first action. */
function paletteGroups(): Array<{ id: BindCategoryId; actions: PaletteAction[] }> {
  const groups = new Map<BindCategoryId, PaletteAction[]>();
  for (const entry of BIND_PALETTE) {
    const id = categorizeBind(entry.action);
    groups.set(id, [...(groups.get(id) ?? []), entry]);
  }
  return [...groups].map(([id, actions]) => ({ id, actions }));
}

const GROUPS = paletteGroups();
const CATEGORY = new Map(BIND_CATEGORIES.map((category) => [category.id, category]));

export function BindPalette({ current, onPick }: Props) {
  return (
    <div className="flex flex-col gap-2">
      {GROUPS.map(({ id, actions }) => {
        const category = CATEGORY.get(id)!;
        return (
          <div key={id} data-palette-group={id}>
            <div className="mb-1 text-xs font-medium" style={{ color: ink(category.color) }}>
              {category.label}
            </div>
            <div className="flex flex-wrap gap-1">
              {actions.map(({ label, action }) => {
                const active = action === current;
                return (
                  <button
                    key={action}
                    type="button"
                    title={action}
                    aria-pressed={active}
                    onClick={() => onPick(action)}
                    style={active ? { background: category.bg, borderColor: category.border, color: ink(category.color) } : undefined}
                    className="rounded-md border px-2 py-1 text-xs hover:bg-muted"
                  >
                    {label}
                  </button>
                );
              })}
            </div>
          </div>
        );
      })}
    </div>
  );
}
