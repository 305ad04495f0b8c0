#pragma once
// The four ways the analysis reads a column: a column that is missing or of
// another type gives the reader's default.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/wmi.hpp"

namespace vh::hardware {

using platform::wmi::Row;

// A text column, unchanged; nullopt otherwise (the caller names its fallback).
std::optional<std::string> wmi_text(const Row& row, std::string_view column);
// An unsigned 32-bit column; 0 otherwise.
std::uint32_t wmi_u32(const Row& row, std::string_view column);
// An unsigned 32- or 64-bit column; 0 otherwise.
std::uint64_t wmi_unsigned(const Row& row, std::string_view column);
// As wmi_unsigned, or a text of digits with an optional leading "+"; 0 otherwise.
std::uint64_t wmi_byte_count(const Row& row, std::string_view column);

}  // namespace vh::hardware
