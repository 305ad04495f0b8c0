#pragma once
// Which of the host's own commands ("plugin:" + module + "|" + command) a page
// may call. The program's own commands are outside this table.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vh::host {

struct Grant {
    std::string window_label;  // the window label pattern; "main" matches only "main"
    bool app_origin_only = true;
};

class Grants {
public:
    void allow(std::string command, Grant grant) { table_[std::move(command)].push_back(std::move(grant)); }

    // True when one of the name's grants matches the window and the origin.
    bool allows(std::string_view command, std::string_view window_label, bool from_app_origin) const;

    std::size_t size() const { return table_.size(); }

private:
    std::map<std::string, std::vector<Grant>, std::less<>> table_;
};

// The host's prefix for its own commands.
inline constexpr std::string_view host_command_prefix = "plugin:";

// The refusal for a host command without a matching grant.
std::string not_allowed_by_acl(std::string_view command);

}  // namespace vh::host
