#pragma once
// What the configuration watcher watches and what it tells the page.

#include <string>
#include <vector>

#include "json/codec.hpp"
#include "lib/command.hpp"
#include "platform/dir_watcher.hpp"

namespace vh::watcher {

inline constexpr std::string_view config_changed_event = "cs2://config-changed";

struct ConfigChangedPayload {
    std::string file;  // the changed entry's name, no folder part
    std::string kind;  // always "modify"
};
VH_JSON_RECORD(ConfigChangedPayload, file, kind)

// The existing folders among the two, each in canonical form (or as given when
// that cannot be resolved), the first occurrence of a folder only.
std::vector<std::string> folders_to_watch(const std::string& cfg_path, const std::string& userdata_cfg_path);

// Sends one event per path of a create or modify notification; everything
// else (removals, errors of the watcher) is dropped, as are failed sends.
void on_config_file_event(EventSink& events, const platform::DirectoryChange& change);

}  // namespace vh::watcher
