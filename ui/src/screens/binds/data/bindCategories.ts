// The six kinds of bind, in display order, with the colours of text, border and background.

export type BindCategoryId = "movement" | "attack" | "grenade" | "utility" | "comm" | "misc";

export interface BindCategory {
  id: BindCategoryId;
  label: string;
  color: string;
  border: string;
  bg: string;
}

export const BIND_CATEGORIES: readonly BindCategory[] = [
  { id: "movement", label: "Движение", color: "#60a5fa", border: "rgba(96,165,250,0.5)", bg: "rgba(96,165,250,0.12)" },
  { id: "attack", label: "Атака", color: "#f87171", border: "rgba(248,113,113,0.5)", bg: "rgba(248,113,113,0.12)" },
  { id: "grenade", label: "Гранаты", color: "#34d399", border: "rgba(52,211,153,0.5)", bg: "rgba(52,211,153,0.12)" },
  { id: "utility", label: "Утилиты", color: "#fbbf24", border: "rgba(251,191,36,0.5)", bg: "rgba(251,191,36,0.12)" },
  { id: "comm", label: "Общение", color: "#a78bfa", border: "rgba(167,139,250,0.5)", bg: "rgba(167,139,250,0.12)" },
  { id: "misc", label: "Прочее", color: "#94a3b8", border: "rgba(148,163,184,0.4)", bg: "rgba(148,163,184,0.08)" },
];
