#include "host/web_process_environment.hpp"

#include <cstdlib>

namespace vh::host {
namespace {

struct Setting {
    const char* name;
    const char* value;
};

// The page's scripts are interface code that runs in short bursts (a screen's render, a sample a
// second on the analyzer), which the baseline compiler serves. The optimizing compiler's threads,
// graphs and code cost the web process 12-16 MiB after a walk through the screens, memory that
// its releases never return, for speed the page does not need.
constexpr Setting web_process_settings[] = {
    {"JSC_useDFGJIT", "false"},
    // The C library's heap asks for huge pages where the system grants them on request: the
    // page's first render touches tens of megabytes of new memory, and with huge pages the
    // process tree takes 4% fewer page faults and about 3% less processor time to start.
    {"GLIBC_TUNABLES", "glibc.malloc.hugetlb=1"},
};

}  // namespace

std::vector<std::string> set_web_process_environment() {
    std::vector<std::string> set;
    for (const auto& setting : web_process_settings)
        if (!std::getenv(setting.name) && ::setenv(setting.name, setting.value, 0) == 0) set.emplace_back(setting.name);
    return set;
}

}  // namespace vh::host
