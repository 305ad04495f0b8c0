#pragma once
// Small readers shared by the /proc and /sys collectors.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/files.hpp"

namespace vh::platform::proc_text {

// Calls f(line) for each line of `text`, without its line feed.
template <class F>
void for_each_line(std::string_view text, F&& f) {
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        f(text.substr(0, nl));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
}

// Calls f(field) for each blank- or tab-separated field of `line`.
template <class F>
void for_each_field(std::string_view line, F&& f) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) f(line.substr(start, i - start));
    }
}

// The id a /proc entry's name holds: a process's ("42") or a thread's; nothing for other entries.
inline std::optional<std::uint32_t> entry_id(std::string_view name) {
    std::uint32_t id = 0;
    auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (ec != std::errc() || ptr != name.data() + name.size() || name.empty()) return std::nullopt;
    return id;
}

// The leading decimal number of `s` ("4650000\n" gives 4650000).
inline std::optional<std::uint64_t> leading_u64(std::string_view s) {
    std::uint64_t v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr == s.data()) return std::nullopt;
    return v;
}

inline std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
    return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}

// The file's bytes, or nothing when it cannot be read (sources come and go).
inline std::optional<std::string> read_if_present(const std::string& path) {
    try {
        return read_file(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace vh::platform::proc_text
