#pragma once
// The registry as the optimizer uses it: every operation opens and closes its
// own key; failures come back as the system's error text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/optimizer/backup_records.hpp"

namespace vh::optimizer {

// The error text of a failed operation; nullopt when it succeeded.
using RegistryFailure = std::optional<std::string>;

// How a write reaches its key: opened for writing only, or created (with its
// missing parents) when it cannot be opened.
enum class KeyOpening { open_only, open_or_create };

// A REG_DWORD of 4 bytes (or REG_DWORD_BIG_ENDIAN read big-endian); nullopt for
// a missing key or value, another type or another length.
std::optional<std::uint32_t> read_registry_dword(RegistryHive hive, std::string_view path, std::string_view name);

// REG_SZ, REG_EXPAND_SZ or REG_MULTI_SZ as text (trailing NULs dropped, the
// separators of a multi-string as line feeds); nullopt otherwise.
std::optional<std::string> read_registry_text(RegistryHive hive, std::string_view path, std::string_view name);

RegistryFailure write_registry_dword(RegistryHive hive, std::string_view path, std::string_view name,
                                     std::uint32_t value, KeyOpening opening);
// Stored as REG_SZ.
RegistryFailure write_registry_text(RegistryHive hive, std::string_view path, std::string_view name,
                                    std::string_view text, KeyOpening opening);

// Writes a DWORD, creating the key when needed.
RegistryFailure set_registry_dword(RegistryHive hive, std::string_view path, std::string_view name,
                                   std::uint32_t value);

// Deletes a value; a value that is not there, or a key that is not there,
// counts as deleted. The key is never created.
RegistryFailure delete_registry_value(RegistryHive hive, std::string_view path, std::string_view name);

// Opens the key for writing without creating it.
RegistryFailure open_key_for_writing(RegistryHive hive, std::string_view path);
// Opens the key for writing, creating it (with missing parents) when needed.
RegistryFailure open_or_create_key(RegistryHive hive, std::string_view path);

struct SubkeyListing {
    std::vector<std::string> names;  // in the registry's order
    RegistryFailure failure;  // the key could not be opened for reading
};
SubkeyListing registry_subkeys(RegistryHive hive, std::string_view path);

struct TextValue {
    std::string name;
    std::optional<std::string> text;  // nullopt for a value of no text type
};
// The key's values in the registry's order; nullopt when it cannot be opened.
std::optional<std::vector<TextValue>> registry_text_values(RegistryHive hive, std::string_view path);

// Puts a recorded value back: the value written again, or deleted when the
// entry recorded none.
RegistryFailure restore_registry_value(const RegistryDword& entry);
RegistryFailure restore_registry_value(const RegistryString& entry);

// Rollback entries of the values as they are now.
RegistryDword registry_dword_entry(RegistryHive hive, std::string_view path, std::string_view name);
RegistryString registry_string_entry(std::string_view path, std::string_view name);

}  // namespace vh::optimizer
