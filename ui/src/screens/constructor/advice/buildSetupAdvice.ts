// The advice strip's cards: a pure function of the active tab and the settings.

import { computeMouseFeel } from "../../../mouse/computeMouseFeel";
import type { ConstructorTabId } from "../constructorTabs";
import type { AdviceSettings, AdviceState, SetupAdvice, ValueParts } from "./adviceTypes";
import { BASELINES, CONDITIONAL_RULES, type AdviceRule } from "./setupAdviceRules";

export const MAX_ADVICE_CARDS = 5;

function cardOf(rule: AdviceRule, state: AdviceState): SetupAdvice {
  const card: SetupAdvice = { id: rule.id, tab: rule.tab, severity: rule.severity, title: "", text: "" };
  const parts: { title?: ValueParts; text?: ValueParts } = {};
  for (const key of ["title", "text"] as const) {
    const shown = rule[key];
    if (typeof shown === "string") {
      card[key] = shown;
    } else {
      parts[key] = shown(state);
      card[key] = parts[key].join("");
    }
  }
  if (parts.title || parts.text) card.parts = parts;
  const apply = rule.fix?.(state);
  if (rule.actionLabel && apply) {
    card.actionLabel = rule.actionLabel;
    card.apply = apply;
  }
  return card;
}

/**
 * The active tab's conditional cards, its baseline card, then the warnings of the other tabs,
 * at most five; tips of other tabs are never shown.
 */
export function buildSetupAdvice(tab: ConstructorTabId, settings: AdviceSettings): SetupAdvice[] {
  const state: AdviceState = { ...settings, feel: computeMouseFeel(settings.mouse) };
  const holding = CONDITIONAL_RULES.filter((rule) => rule.when?.(state));
  const ordered = [
    ...holding.filter((rule) => rule.tab === tab),
    BASELINES[tab],
    ...holding.filter((rule) => rule.tab !== tab && rule.severity === "warning"),
  ];
  return ordered.slice(0, MAX_ADVICE_CARDS).map((rule) => cardOf(rule, state));
}
