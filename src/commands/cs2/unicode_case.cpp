#include "commands/cs2/unicode_case.hpp"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vh::cs2 {

namespace {

bool is_ascii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

using Mapper = void (*)(const char*, uint32_t, icu::StringPiece, icu::ByteSink&, icu::Edits*, UErrorCode&);

void append_with_icu(std::string& out, std::string_view utf8, Mapper mapper) {
    const std::size_t before = out.size();
    icu::StringByteSink<std::string> sink(&out);
    UErrorCode status = U_ZERO_ERROR;
    mapper("", 0, icu::StringPiece(utf8.data(), int32_t(utf8.size())), sink, nullptr, status);
    // Input is valid UTF-8 (files are checked on read), so a failure is not expected;
    // the unchanged text is the sound answer if it happens.
    if (U_FAILURE(status)) out.replace(before, std::string::npos, utf8);
}

}  // namespace

// ASCII text maps the same under full Unicode rules, and nearly every name is
// ASCII, so ICU is only asked about the rest. The text is copied and lowered
// in place, eight bytes at a time.
void append_lower_full(std::string& out, std::string_view utf8) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const std::size_t at = out.size();
    out.append(utf8);
    char* const text = out.data() + at;
    const auto to_icu = [&] {
        out.resize(at);
        append_with_icu(out, utf8, icu::CaseMap::utf8ToLower);
    };
    std::size_t i = 0;
    for (std::uint64_t w; i + sizeof w <= utf8.size(); i += sizeof w) {
        std::memcpy(&w, text + i, sizeof w);
        if (w & highs) return to_icu();
        // With every byte below 0x80, adding a constant carries into no other byte.
        const std::uint64_t from_a = w + ones * (0x80 - 'A');
        const std::uint64_t past_z = w + ones * (0x80 - 'Z' - 1);
        w |= (from_a & ~past_z & highs) >> 2;  // 0x20 on each capital
        std::memcpy(text + i, &w, sizeof w);
    }
    for (; i < utf8.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) return to_icu();
        text[i] = ascii_lower(text[i]);
    }
}

bool is_lower_ascii(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    std::size_t i = 0;
    for (std::uint64_t w; i + sizeof w <= text.size(); i += sizeof w) {
        std::memcpy(&w, text.data() + i, sizeof w);
        if (w & highs) return false;
        const std::uint64_t from_a = w + ones * (0x80 - 'A');
        const std::uint64_t past_z = w + ones * (0x80 - 'Z' - 1);
        if (from_a & ~past_z & highs) return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80 || (text[i] >= 'A' && text[i] <= 'Z')) return false;
    return true;
}

std::string to_lower_full(std::string_view utf8) {
    std::string out;
    append_lower_full(out, utf8);
    return out;
}

std::string to_upper_full(std::string_view utf8) {
    std::string out;
    if (!is_ascii(utf8)) {
        append_with_icu(out, utf8, icu::CaseMap::utf8ToUpper);
    } else {
        out.resize(utf8.size());
        std::transform(utf8.begin(), utf8.end(), out.begin(), ascii_upper);
    }
    return out;
}

bool equals_ignore_ascii_case(std::string_view text, std::string_view ascii_word) {
    return text.size() == ascii_word.size() &&
           std::equal(text.begin(), text.end(), ascii_word.begin(),
                      [](char a, char b) { return ascii_lower(a) == ascii_lower(b); });
}

}  // namespace vh::cs2
