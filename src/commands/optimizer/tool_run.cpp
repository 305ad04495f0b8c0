/*
 * Runs one tool through platform::run_process and repacks the outcome as a ToolRun, with both
 * output streams converted to UTF-8 text.
 */
#include "commands/optimizer/tool_run.hpp"

#include "platform/process.hpp"
#include "text/utf8.hpp"

namespace vh::optimizer {

ToolRun run_tool(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
    const platform::ProcessOutput run = platform::run_process(argv, limit);
    return {run.started, run.succeeded(), text::to_utf8_lossy(run.out), text::to_utf8_lossy(run.err), run.start_error};
}

}  // namespace vh::optimizer
