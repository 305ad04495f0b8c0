import { describe, expect, it } from "vitest";
import type { AnalysisIssue, DeepAnalysisReport } from "../../../bridge/types";
import { capitalizeWords, categoryName, healthGrade, issueCounters, orderedIssues } from "./deepAnalysis";

const issue = (severity: string, title: string) =>
  ({ severity, category: "c", title, description: "", fixes: [] }) as unknown as AnalysisIssue;

const report = (critical_count: number, warning_count: number, info_count: number): DeepAnalysisReport => ({
  health_score: 50,
  critical_count,
  warning_count,
  info_count,
  summary: "",
  issues: [],
});

describe("deep analysis", () => {
  it.each([
    [100, "#22c55e", "Отлично"],
    [80, "#22c55e", "Отлично"],
    [79, "#eab308", "Удовлетворительно"],
    [60, "#eab308", "Удовлетворительно"],
    [59, "#f97316", "Плохо"],
    [40, "#f97316", "Плохо"],
    [39, "#ef4444", "Критично"],
    [0, "#ef4444", "Критично"],
  ])("a score of %s is %s %s", (score, color, word) => {
    expect(healthGrade(score)).toEqual({ color, word });
  });

  it("orders issues critical, warning, info, keeping report order in a group and dropping other severities", () => {
    const issues = [issue("info", "i1"), issue("warning", "w1"), issue("ok", "x"), issue("critical", "c1"), issue("warning", "w2")];
    expect(orderedIssues(issues).map((shown) => shown.title)).toEqual(["c1", "w1", "w2", "i1"]);
  });

  it("shows counters above 0, or the all-clear when all three are 0", () => {
    expect(issueCounters(report(0, 2, 1)).map((counter) => counter.text)).toEqual(["2 предупреждений", "1 рекомендаций"]);
    expect(issueCounters(report(0, 0, 0))).toEqual([{ text: "Всё в порядке", className: "text-green-400" }]);
  });

  it("capitalises every word of a category", () => {
    expect(capitalizeWords("network latency")).toBe("Network Latency");
    expect(capitalizeWords("процессы  и диск")).toBe("Процессы  И Диск");
  });

  it("names the analysis's own categories as players write them", () => {
    expect(["cpu", "gpu", "ram", "vram", "ssd", "os", "thermal"].map(categoryName)).toEqual(
      ["CPU", "GPU", "RAM", "VRAM", "SSD", "ОС", "Thermal"]);
  });
});
