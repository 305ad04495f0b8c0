import type { AnalysisIssue, DeepAnalysisReport } from "../../../bridge/types";
import { TEXTS } from "../analyzerTexts";

export interface HealthGrade {
  color: string;
  word: string;
}

export function healthGrade(score: number): HealthGrade {
  if (score >= 80) return { color: "#22c55e", word: TEXTS.gradeExcellent };
  if (score >= 60) return { color: "#eab308", word: TEXTS.gradeFair };
  if (score >= 40) return { color: "#f97316", word: TEXTS.gradePoor };
  return { color: "#ef4444", word: TEXTS.gradeCritical };
}

const SEVERITY_ORDER: readonly AnalysisIssue["severity"][] = ["critical", "warning", "info"];

/** Critical issues first, then warnings, then advice, each group in report order; other severities are dropped. */
export function orderedIssues(issues: readonly AnalysisIssue[]): AnalysisIssue[] {
  return SEVERITY_ORDER.flatMap((severity) => issues.filter((issue) => issue.severity === severity));
}

export interface IssueCounter {
  text: string;
  className: string;
}

/** The report's counters above 0, or the all-clear when there are none. */
export function issueCounters(report: DeepAnalysisReport): IssueCounter[] {
  const counters = [
    { count: report.critical_count, suffix: TEXTS.criticalSuffix, className: "text-red-400" },
    { count: report.warning_count, suffix: TEXTS.warningSuffix, className: "text-orange-400" },
    { count: report.info_count, suffix: TEXTS.infoSuffix, className: "text-blue-400" },
  ].filter(({ count }) => count > 0);
  if (counters.length === 0) return [{ text: TEXTS.allFine, className: "text-green-400" }];
  return counters.map(({ count, suffix, className }) => ({ text: `${count}${suffix}`, className }));
}

/** "network latency" reads "Network Latency". */
export const capitalizeWords = (text: string) => text.replace(/(^|\s)(\S)/gu, (_, space: string, first: string) => space + first.toUpperCase());

/** The names players know the analysis's categories by; any other category reads with its words capitalised. */
const CATEGORY_NAMES: Readonly<Record<string, string>> = {
  cpu: "CPU",
  gpu: "GPU",
  ram: "RAM",
  vram: "VRAM",
  ssd: "SSD",
  os: "ОС",
};

export const categoryName = (category: string) => CATEGORY_NAMES[category] ?? capitalizeWords(category);

export interface IssueStyle {
  color: string;
  frame: string;
  badge: string;
  badgeClasses: string;
}

export const ISSUE_STYLES: Record<AnalysisIssue["severity"], IssueStyle> = {
  critical: {
    color: "text-red-400",
    frame: "border-red-500/30 bg-red-500/5",
    badge: TEXTS.badgeCritical,
    badgeClasses: "bg-red-500/20 text-red-400 border-red-500/30",
  },
  warning: {
    color: "text-orange-400",
    frame: "border-orange-500/30 bg-orange-500/5",
    badge: TEXTS.badgeWarning,
    badgeClasses: "bg-orange-500/20 text-orange-400 border-orange-500/30",
  },
  info: {
    color: "text-blue-400",
    frame: "border-blue-500/30 bg-blue-500/5",
    badge: TEXTS.badgeInfo,
    badgeClasses: "bg-blue-500/20 text-blue-400 border-blue-500/30",
  },
};
