// get_system_info: one fresh sampler reading, two processor and adapter
// queries and the system's version; runs in its own task.
#include <string>

#include "commands/system/system_info.hpp"
#include "lib/command_handlers.hpp"
#include "platform/system_identity.hpp"

namespace vh::commands {

std::string get_system_info(CommandContext&) {
    auto sampler = platform::make_system_sampler(platform::SamplerContents::processor_and_memory);
    sampler->refresh_processor_load();
    sampler->refresh_memory();
    const system_info::Sources sources{*sampler, platform::physical_core_count(), platform::wmi::system_wmi(),
                                       platform::registry::system_registry(), platform::operating_system_name()};
    return json::to_text(system_info::collect_system_info(sources));
}

}  // namespace vh::commands
