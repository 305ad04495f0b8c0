/*
 * Turns columns of one WMI row into plain values, so callers deal with defaults instead of variant
 * types. The readers share column_of for the lookup and then ask the value for the type they
 * accept.
 */
#include "commands/hardware/wmi_readers.hpp"

#include <algorithm>
#include <charconv>

namespace vh::hardware {
namespace {

// Points into the row, so the result must not outlive it; null means the column is absent.
const platform::wmi::Value* column_of(const Row& row, std::string_view column) {
    auto it = row.find(column);
    return it == row.end() ? nullptr : &it->second;
}

}  // namespace

std::optional<std::string> wmi_text(const Row& row, std::string_view column) {
    const auto* v = column_of(row, column);
    if (!v || !v->text()) return std::nullopt;
    return *v->text();
}

std::uint32_t wmi_u32(const Row& row, std::string_view column) {
    const auto* v = column_of(row, column);
    const std::uint32_t* u = v ? v->get<std::uint32_t>() : nullptr;
    return u ? *u : 0;
}

std::uint64_t wmi_unsigned(const Row& row, std::string_view column) {
    const auto* v = column_of(row, column);
    if (!v) return 0;
    return v->unsigned_32_or_64().value_or(0);
}

std::uint64_t wmi_byte_count(const Row& row, std::string_view column) {
    const auto* v = column_of(row, column);
    if (!v) return 0;
    if (auto u = v->unsigned_32_or_64()) return *u;
    const std::string* text = v->text();
    if (!text) return 0;
    std::string_view digits(*text);
    // from_chars rejects a plus sign, so one is dropped first: "+1024" gives 1024, while "++1",
    // "-5" and " 7" fail the digit test and give 0.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    std::uint64_t out = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    // A digit string too large for 64 bits gives 0, not a wrapped or clamped number.
    if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
    return out;
}

}  // namespace vh::hardware
