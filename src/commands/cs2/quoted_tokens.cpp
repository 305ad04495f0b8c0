#include "commands/cs2/quoted_tokens.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

namespace vh::cs2 {

namespace {

// The first byte in [at, end) that is one of `stops`, or end. Runs are
// short: eight bytes a step within the line beats a call to memchr, and a
// byte loop takes the rest.
template <char... stops>
const char* find_first(const char* at, const char* end) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    // Exact for the first zero byte, which is the one that counts.
    const auto zero_bytes = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    if constexpr (std::endian::native == std::endian::little) {
        for (std::uint64_t w; end - at >= 8; at += 8) {
            std::memcpy(&w, at, sizeof w);
            if (const std::uint64_t found = (zero_bytes(w ^ (ones * std::uint8_t(stops))) | ...))
                return at + std::countr_zero(found) / 8;
        }
    }
    while (at < end && ((*at != stops) && ...)) ++at;
    return at;
}

}  // namespace

// Tab, space and quote are ASCII, and UTF-8 never uses ASCII bytes inside a
// multi-byte character, so walking bytes gives the same tokens as walking
// characters. A token is a bare run, a quoted run or a bare run joined by the
// quoted run right after it; only that last kind is copied out of the line.
const std::vector<std::string_view>& QuotedTokenizer::split(std::string_view line) {
    tokens_.clear();
    std::size_t joined = 0;  // bytes of text_ taken by joined tokens of this line
    const auto join = [&](std::string_view bare, std::string_view quoted) {
        // Sized once per line before any view into it: joined tokens never outgrow the line.
        if (text_.size() < line.size()) text_.resize(line.size());
        char* const at = text_.data() + joined;
        std::memcpy(at, bare.data(), bare.size());
        std::memcpy(at + bare.size(), quoted.data(), quoted.size());
        joined += bare.size() + quoted.size();
        return std::string_view(at, bare.size() + quoted.size());
    };
    const char* at = line.data();
    const char* const end = at + line.size();
    while (at < end) {
        while (*at == ' ' || *at == '\t')
            if (++at == end) return tokens_;
        const char* const bare = at;
        if (*at != '"') at = find_first<' ', '\t', '"'>(at, end);
        std::string_view token(bare, std::size_t(at - bare));
        if (at < end && *at == '"') {
            // A quoted run ends the token at its closing quote (or the line's end).
            const char* const open = at + 1;
            const char* const close = find_first<'"'>(open, end);
            const std::string_view quoted(open, std::size_t(close - open));
            token = token.empty() ? quoted : quoted.empty() ? token : join(token, quoted);
            at = close < end ? close + 1 : end;
        }
        if (!token.empty()) tokens_.push_back(token);
    }
    return tokens_;
}

std::vector<std::string> split_quoted_tokens(std::string_view line) {
    QuotedTokenizer tokenizer;
    const auto& views = tokenizer.split(line);
    return {views.begin(), views.end()};
}

std::vector<std::string> split_steam_tokens(std::string_view line) {
    std::vector<std::string> tokens;
    std::string token;
    bool quoted = false;
    const auto emit = [&](bool even_empty) {
        if (even_empty || !token.empty()) tokens.push_back(std::move(token));
        token.clear();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
            token += line[++i];
        } else if (c == '"') {
            // Steam writes an emptied value as "", which is a value all the same.
            if (quoted) emit(true);
            quoted = !quoted;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            emit(false);
        } else {
            token += c;
        }
    }
    emit(quoted);
    return tokens;
}

std::string escape_steam_value(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace vh::cs2
