/*
 * Condenses the findings of find_issues into counts, a score from 0 to 100 and one summary
 * sentence chosen by the worst severity present.
 */
#include "commands/monitor/deep_analysis.hpp"

namespace vh::monitor {

DeepAnalysisReport deep_analyze(const RealtimeStats& stats, const std::vector<ProcessInfo>& processes) {
    DeepAnalysisReport report;
    report.issues = find_issues(stats, processes);
    for (const AnalysisIssue& i : report.issues) {
        // The severities are compared as text: a string other than these three stays in the list
        // but affects neither the score nor the summary.
        if (i.severity == "critical") ++report.critical_count;
        else if (i.severity == "warning") ++report.warning_count;
        else if (i.severity == "info") ++report.info_count;
    }
    // Two critical, three warning and one info issue cost 50 + 30 + 3 = 83, leaving a score of 17.
    const std::uint64_t deduction =
        25ull * report.critical_count + 10ull * report.warning_count + 3ull * report.info_count;
    // Compared before subtracting, because the unsigned difference would wrap once the deduction
    // passes 100.
    report.health_score = deduction > 100 ? 0 : std::uint32_t(100 - deduction);

    if (report.critical_count > 0)
        report.summary = "Обнаружено " + std::to_string(report.critical_count) +
                         " критических проблем — немедленно требует внимания";
    else if (report.warning_count > 0)
        report.summary =
            "Система работает, но " + std::to_string(report.warning_count) + " предупреждений могут влиять на FPS";
    else if (report.info_count > 0) report.summary = "Критических проблем нет. Есть рекомендации для оптимизации.";
    else report.summary = "Система полностью оптимизирована для CS2.";
    return report;
}

}  // namespace vh::monitor
