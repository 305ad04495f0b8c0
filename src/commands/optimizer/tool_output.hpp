#pragma once
// Readers of what powercfg, sc and where print.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh::optimizer {

std::string ascii_lower(std::string_view text);
bool contains(std::string_view text, std::string_view part);
std::string_view trim(std::string_view text);

// Lines ending at LF (a CR before it dropped), each trimmed.
std::vector<std::string_view> trimmed_lines(std::string_view text);

// The first word after the first ":" of `powercfg /getactivescheme`.
std::optional<std::string> parse_active_scheme_guid(std::string_view out);

// The number after the first readable "0x" of `powercfg -query ...`.
std::optional<std::uint32_t> parse_ac_value_index(std::string_view out);

// The start type on the first START_TYPE line of `sc qc` that names one.
std::optional<std::string> parse_service_start_type(std::string_view out);

// The non-empty trimmed lines of `where`, in output order.
std::vector<std::string> parse_where_paths(std::string_view out);

}  // namespace vh::optimizer
