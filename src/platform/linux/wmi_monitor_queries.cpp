// The live-sample queries of the Linux provider, by their exact texts.
#include <algorithm>
#include <initializer_list>

#include "platform/linux/hardware_rows.hpp"
#include "platform/linux/live_counters.hpp"
#include "platform/linux/wmi_queries.hpp"
#include "platform/wmi_live_queries.hpp"

namespace vh::platform::wmi {
namespace {

// One row of the lookup table: a query is recognised by its namespace together with its exact
// text, and the function that builds its rows runs only after both have matched.
struct KnownQuery {
    Namespace ns;
    std::string_view wql;
    std::vector<Row> (*rows)(const std::string& root);
};

// The rows with only the named columns.
std::vector<Row> columns(std::vector<Row> rows, std::initializer_list<std::string_view> names) {
    // Only columns are erased, never rows, so the row count stays that of the source. A name the
    // source did not supply is simply absent from the result.
    for (Row& row : rows)
        std::erase_if(row, [&](const auto& column) {
            return std::find(names.begin(), names.end(), column.first) == names.end();
        });
    return rows;
}

std::vector<Row> max_clock_rows(const std::string& root) { return columns(processor_rows(root), {"MaxClockSpeed"}); }

std::vector<Row> adapter_memory_total_rows(const std::string& root) {
    return columns(video_controller_rows(root, false), {"Name", "AdapterRAM"});
}

// A query added here is compared byte for byte, so a difference in case or spacing is enough to
// miss its entry.
const KnownQuery kQueries[] = {
    {Namespace::cimv2, live::kMaxClockQuery, &max_clock_rows},
    {Namespace::cimv2, live::kVideoControllerQuery, &adapter_memory_total_rows},
    {Namespace::cimv2, live::kGpuEngineQuery, &gpu_engine_rows},
    {Namespace::cimv2, live::kGpuMemoryQuery, &gpu_adapter_memory_rows},
    {Namespace::cimv2, live::kLogicalDiskQuery, &logical_disk_total_rows},
    {Namespace::cimv2, live::kPageFileQuery, &page_file_rows},
};

}  // namespace

std::optional<QueryResult> answer_monitor_query(Namespace ns, std::string_view wql, const std::string& root) {
    // The namespace is part of the match: a listed text asked in Namespace::wmi gets nullopt,
    // which LinuxConnection::query turns into an invalid-query failure.
    for (const KnownQuery& query : kQueries)
        if (query.ns == ns && query.wql == wql) return QueryResult{query.rows(root), ""};
    return std::nullopt;
}

}  // namespace vh::platform::wmi
