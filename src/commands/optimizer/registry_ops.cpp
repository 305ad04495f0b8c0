// TEMPORARY until the registry lands: every operation fails.
#include "commands/optimizer/registry_ops.hpp"

namespace vh::optimizer {
std::optional<std::uint32_t> read_registry_dword(RegistryHive, std::string_view, std::string_view) { return {}; }
std::optional<std::string> read_registry_text(RegistryHive, std::string_view, std::string_view) { return {}; }
RegistryFailure write_registry_dword(RegistryHive, std::string_view, std::string_view, std::uint32_t, KeyOpening) { return "x"; }
RegistryFailure write_registry_text(RegistryHive, std::string_view, std::string_view, std::string_view, KeyOpening) { return "x"; }
RegistryFailure set_registry_dword(RegistryHive, std::string_view, std::string_view, std::uint32_t) { return "x"; }
RegistryFailure delete_registry_value(RegistryHive, std::string_view, std::string_view) { return "x"; }
RegistryFailure open_key_for_writing(RegistryHive, std::string_view) { return "x"; }
RegistryFailure open_or_create_key(RegistryHive, std::string_view) { return "x"; }
SubkeyListing registry_subkeys(RegistryHive, std::string_view) { return {{}, "x"}; }
std::optional<std::vector<TextValue>> registry_text_values(RegistryHive, std::string_view) { return {}; }
RegistryDword registry_dword_entry(RegistryHive hive, std::string_view path, std::string_view name) {
    return {hive, std::string(path), std::string(name), read_registry_dword(hive, path, name)};
}
RegistryString registry_string_entry(std::string_view path, std::string_view name) {
    return {RegistryHive::CurrentUser, std::string(path), std::string(name), read_registry_text(RegistryHive::CurrentUser, path, name)};
}
}  // namespace vh::optimizer
