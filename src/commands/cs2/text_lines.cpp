/*
 * Cuts a text into trimmed content lines without copying: each result is a view into the caller's
 * text, which must outlive it. ASCII bytes are tested directly and only the others are decoded
 * through ICU.
 */
#include "commands/cs2/text_lines.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace vh::cs2 {

namespace {

bool is_ascii_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string_view trim_unicode_space(std::string_view s) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    int32_t begin = 0;
    int32_t end = int32_t(s.size());
    while (begin < end) {
        if (bytes[begin] < 0x80) {
            if (!is_ascii_space(bytes[begin])) break;
            ++begin;
            continue;
        }
        int32_t at = begin;
        UChar32 c;
        U8_NEXT(bytes, at, end, c);
        // Malformed UTF-8 decodes to a negative value; it ends the trimming and stays in the text.
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        begin = at;
    }
    while (end > begin) {
        if (bytes[end - 1] < 0x80) {
            if (!is_ascii_space(bytes[end - 1])) break;
            --end;
            continue;
        }
        int32_t at = end;
        UChar32 c;
        U8_PREV(bytes, begin, at, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        end = at;
    }
    return s.substr(std::size_t(begin), std::size_t(end - begin));
}

std::optional<std::string_view> ContentLines::next() {
    while (!done_) {
        const std::size_t feed = rest_.find('\n');
        std::string_view raw = rest_.substr(0, feed);
        // Without a line feed this is the last piece, still handled before later calls give
        // nothing: "a\n" yields "a", then an empty piece that is skipped.
        if (feed == std::string_view::npos) done_ = true;
        else rest_.remove_prefix(feed + 1);
        const std::string_view line = trim_unicode_space(raw);
        if (line.empty() || line.starts_with("//")) continue;
        return line;
    }
    return std::nullopt;
}

}  // namespace vh::cs2
