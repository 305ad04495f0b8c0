/*
 * Turns the printed text of command-line tools into values through small parsers that share trim,
 * trimmed_lines and first_word. They hold no state and run no tool, and text that does not fit
 * gives nullopt or an empty list instead of an exception. The helpers return views into the
 * caller's text, which must stay alive while they are used; the parsers return copies.
 */
#include "commands/optimizer/tool_output.hpp"

#include <array>
#include <utility>

namespace vh::optimizer {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view first_word(std::string_view text) {
    text = trim(text);
    std::size_t end = 0;
    while (end < text.size() && !is_space(text[end])) ++end;
    return text.substr(0, end);
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The whole word must be hexadecimal, so "64" gives 6 * 16 + 4 = 100 while "64h" gives nullopt.
// One leading "+" is accepted.
std::optional<std::uint32_t> parse_hex_u32(std::string_view word) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    if (word.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : word) {
        const int d = hex_digit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + std::uint64_t(d);
        // Tested after each digit, so the 64-bit total can never overflow, however long the word
        // is. "FFFFFFFF" still passes; "100000000" does not.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    return std::uint32_t(value);
}

}  // namespace

std::string ascii_lower(std::string_view text) {
    // Bytes outside A to Z stay as they are, so UTF-8 text survives and the result does not depend
    // on the locale.
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> trimmed_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(trim(line));
        // The last line may lack an LF. Text that ends with one adds no empty line after it:
        // "a\n\nb\n" gives "a", "" and "b".
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return lines;
}

std::optional<std::string> parse_active_scheme_guid(std::string_view out) {
    const auto colon = out.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view piece = out.substr(colon + 1);
    // Cuts at a second colon, if there is one, so "GUID: abc:def" gives "abc". The word is not
    // checked for GUID form here; rollback does that before using it.
    piece = piece.substr(0, piece.find(':'));
    const std::string_view word = first_word(piece);
    if (word.empty()) return std::nullopt;
    return std::string(word);
}

std::optional<std::uint32_t> parse_ac_value_index(std::string_view out) {
    for (std::string_view line : trimmed_lines(out)) {
        const auto at = line.find("0x");
        if (at == std::string_view::npos) continue;
        // A line whose word after "0x" is not a 32-bit number is passed over, and the search goes
        // on with the next line.
        if (auto value = parse_hex_u32(first_word(line.substr(at + 2)))) return value;
    }
    return std::nullopt;
}

std::optional<std::string> parse_service_start_type(std::string_view out) {
    // Pairs the word sc qc prints with the one sc config accepts: a line with "AUTO_START" gives
    // "auto", which a rollback can hand back after "start=".
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kinds = {{
        {"disabled", "disabled"},
        {"auto_start", "auto"},
        {"demand_start", "demand"},
        {"boot_start", "boot"},
        {"system_start", "system"},
    }};
    for (std::string_view line : trimmed_lines(out)) {
        if (!contains(line, "START_TYPE")) continue;
        const std::string lower = ascii_lower(line);
        for (const auto& [needle, type] : kinds)
            if (contains(lower, needle)) return std::string(type);
    }
    return std::nullopt;
}

std::vector<std::string> parse_where_paths(std::string_view out) {
    std::vector<std::string> paths;
    for (std::string_view line : trimmed_lines(out))
        if (!line.empty()) paths.emplace_back(line);
    return paths;
}

}  // namespace vh::optimizer
