#include "commands/cs2/library_folders.hpp"

#include <cstdint>

#include "commands/cs2/quoted_tokens.hpp"
#include "commands/cs2/text_lines.hpp"
#include "commands/cs2/unicode_case.hpp"

namespace vh::cs2 {

bool is_index_token(std::string_view token) {
    if (token.starts_with('+')) token.remove_prefix(1);
    if (token.empty()) return false;
    std::uint64_t value = 0;
    for (const char c : token) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + std::uint64_t(c - '0');
        if (value > UINT32_MAX) return false;
    }
    return true;
}

std::vector<std::string> read_library_folders(std::string_view text) {
    constexpr int unset = -1;
    std::vector<std::string> folders;
    int depth = 0;
    int entry_depth = unset;  // depth of the line naming the current library entry
    bool in_entry = false;
    ContentLines lines(text);
    while (const auto line = lines.next()) {
        const bool inside_entry_block = depth == entry_depth + 1;
        switch (brace_line(*line)) {
            case BraceLine::close:
                if (inside_entry_block) {
                    entry_depth = unset;
                    in_entry = false;
                }
                --depth;
                continue;
            case BraceLine::open:
                ++depth;
                continue;
            case BraceLine::none:
                break;
        }
        std::vector<std::string> tokens = split_quoted_tokens(*line);
        if (tokens.size() == 1 && depth == 1 && is_index_token(tokens[0])) {
            entry_depth = 1;
            in_entry = true;
        } else if (tokens.size() == 2 && depth == 1 && is_index_token(tokens[0])) {
            folders.push_back(std::move(tokens[1]));
        } else if (tokens.size() == 2 && in_entry && inside_entry_block &&
                   equals_ignore_ascii_case(tokens[0], "path")) {
            folders.push_back(std::move(tokens[1]));
        }
    }
    return folders;
}

}  // namespace vh::cs2
