#include "commands/cs2/quoted_tokens.hpp"

namespace vh::cs2 {

// Tab, space and quote are ASCII, and UTF-8 never uses ASCII bytes inside a
// multi-byte character, so walking bytes gives the same tokens as walking
// characters.
std::vector<std::string> split_quoted_tokens(std::string_view line) {
    std::vector<std::string> tokens;
    std::string current;
    bool in_quotes = false;
    auto emit = [&] {
        if (!current.empty()) tokens.push_back(std::move(current));
        current.clear();
    };
    for (const char c : line) {
        if (c == '"') {
            if (in_quotes) emit();
            in_quotes = !in_quotes;
        } else if ((c == ' ' || c == '\t') && !in_quotes) {
            emit();
        } else {
            current += c;
        }
    }
    emit();
    return tokens;
}

}  // namespace vh::cs2
