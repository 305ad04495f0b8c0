// The live-sample queries of the Linux provider, by their exact texts.
#include "platform/linux/live_counters.hpp"
#include "platform/linux/wmi_queries.hpp"
#include "platform/wmi_live_queries.hpp"

namespace vh::platform::wmi {
namespace {

struct KnownQuery {
    Namespace ns;
    std::string_view wql;
    std::vector<Row> (*rows)(const std::string& root);
};

const KnownQuery kQueries[] = {
    {Namespace::cimv2, live::kGpuEngineQuery, &gpu_engine_rows},
    {Namespace::cimv2, live::kGpuMemoryQuery, &gpu_adapter_memory_rows},
    {Namespace::cimv2, live::kLogicalDiskQuery, &logical_disk_total_rows},
    {Namespace::cimv2, live::kPageFileQuery, &page_file_rows},
};

}  // namespace

std::optional<QueryResult> answer_monitor_query(Namespace ns, std::string_view wql, const std::string& root) {
    for (const KnownQuery& query : kQueries)
        if (query.ns == ns && query.wql == wql) return QueryResult{query.rows(root), ""};
    return std::nullopt;
}

}  // namespace vh::platform::wmi
