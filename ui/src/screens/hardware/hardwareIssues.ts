import { CircleCheck, CircleX, Info, TriangleAlert, type LucideIcon } from "lucide-react";
import type { HardwareIssue, Severity } from "../../bridge/types";

export interface IssueStyle {
  colour: string;
  background: string;
  frame: string;
  Icon: LucideIcon;
  label: string;
}

export const HARDWARE_ISSUE_STYLES: Record<Severity, IssueStyle> = {
  critical: { colour: "text-red-400", background: "bg-red-500/8", frame: "border-red-500/30", Icon: CircleX, label: "Критично" },
  warning: {
    colour: "text-yellow-400",
    background: "bg-yellow-500/8",
    frame: "border-yellow-500/30",
    Icon: TriangleAlert,
    label: "Внимание",
  },
  info: { colour: "text-blue-400", background: "bg-blue-500/8", frame: "border-blue-500/30", Icon: Info, label: "Инфо" },
  ok: { colour: "text-green-400", background: "bg-green-500/8", frame: "border-green-500/30", Icon: CircleCheck, label: "OK" },
};

const COMPONENT_NAMES: Record<string, string> = {
  cpu: "Процессор",
  ram: "Память",
  storage: "Хранилище",
  gpu: "Видеокарта",
  compatibility: "Совместимость",
};

export const componentName = (component: string) =>
  Object.hasOwn(COMPONENT_NAMES, component) ? COMPONENT_NAMES[component] : component;

/** "проблема" for 1, "проблемы" for 2 to 4, "проблем" from 5 on. */
export function problemsWord(count: number): string {
  if (count === 1) return "проблема";
  if (count >= 2 && count <= 4) return "проблемы";
  return "проблем";
}

/** Critical first, then warnings, then information, each in list order; "ok" issues are not listed. */
export function listedIssues(issues: HardwareIssue[]): HardwareIssue[] {
  const order: Severity[] = ["critical", "warning", "info"];
  return order.flatMap((severity) => issues.filter((issue) => issue.severity === severity));
}
