import type { CrosshairParams } from "../../../../stores/crosshairStore";

export interface CrosshairHint {
  type: "warning" | "info";
  text: string;
}

/** Combinations that draw badly or not at all, in a fixed order. */
export function crosshairHints(p: CrosshairParams): CrosshairHint[] {
  const hints: CrosshairHint[] = [];
  if ((p.style === 0 || p.style === 1) && p.outline) {
    hints.push({ type: "warning", text: "Обводка не видна на Dynamic-стилях (0/1). Используйте стиль 4–5." });
  }
  if (!p.useAlpha && p.alpha < 255) {
    hints.push({
      type: "info",
      text: "useAlpha выключен — значение alpha (" + p.alpha + ") игнорируется, прицел непрозрачен.",
    });
  }
  if (p.tStyle && p.dot) {
    hints.push({ type: "info", text: "Т-стиль с точкой — необычная комбинация, точка может мешать прицелу." });
  }
  if (p.size === 0) {
    hints.push({ type: "warning", text: "Размер 0 — прицел не будет виден. Минимальный рабочий: 0.5" });
  }
  if (p.size > 8) {
    hints.push({
      type: "info",
      text: "Размер " + p.size + " очень большой — может закрывать цели на дальней дистанции.",
    });
  }
  if (p.gap < -5 && p.style >= 2) {
    hints.push({ type: "info", text: "Очень отрицательный gap (-5 и ниже): линии прицела перекрываются в центре." });
  }
  return hints;
}
