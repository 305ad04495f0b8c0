import { categorizeBind } from "./categorizeBind";
import { BIND_CATEGORIES, type BindCategory } from "./data/bindCategories";

const BY_ID = new Map(BIND_CATEGORIES.map((category) => [category.id, category]));

/** The category of a command with its colours. */
export function categoryOf(command: string): BindCategory {
  return BY_ID.get(categorizeBind(command))!;
}
