#include "commands/cs2/quoted_tokens.hpp"

#include <cstring>

namespace vh::cs2 {

// Tab, space and quote are ASCII, and UTF-8 never uses ASCII bytes inside a
// multi-byte character, so walking bytes gives the same tokens as walking
// characters. Taking the quotes out leaves every token one contiguous run of
// the remaining text.
const std::vector<std::string_view>& QuotedTokenizer::split(std::string_view line) {
    // Sized once per line: the text only shrinks, so the views stay valid.
    if (text_.size() < line.size()) text_.resize(line.size());
    char* const text = text_.data();
    tokens_.clear();
    std::size_t length = 0;
    std::size_t start = 0;
    const char* at = line.data();
    const char* const end = at + line.size();
    while (at < end) {
        const char c = *at++;
        if (c == '"') {
            // A quoted run is copied whole up to its closing quote (or the line's end).
            const auto* close = static_cast<const char*>(std::memchr(at, '"', std::size_t(end - at)));
            const char* stop = close ? close : end;
            std::memcpy(text + length, at, std::size_t(stop - at));
            length += std::size_t(stop - at);
            at = close ? close + 1 : end;
            if (!close) break;
        } else if (c != ' ' && c != '\t') {
            text[length++] = c;
            continue;
        }
        if (length > start) tokens_.emplace_back(text + start, length - start);
        start = length;
    }
    if (length > start) tokens_.emplace_back(text + start, length - start);
    return tokens_;
}

std::vector<std::string> split_quoted_tokens(std::string_view line) {
    QuotedTokenizer tokenizer;
    const auto& views = tokenizer.split(line);
    return {views.begin(), views.end()};
}

}  // namespace vh::cs2
