/*
 * Reads JSON text strictly and only forwards, either building values or just checking them. Taking
 * a value starts at peek(), which passes blanks and tells the kind from the first character;
 * control then goes to the container calls or to the reader of that scalar. Offset, line and
 * column move together, and the stack of open containers and its first-item flag are shared by the
 * container calls. So after begin_object() or begin_array() the caller takes each item's value
 * before asking for the next item. Malformed text ends in a ParseError.
 */
#include "json/reader.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "json/parse.hpp"
#include "json/plain_runs.hpp"

namespace vh::json {
namespace {

// value() recurses once for each open container, so this also bounds its use of the call stack.
constexpr std::size_t max_depth = 128;

// Appends `cp` in one to four bytes: 0x20AC is below 0x10000 and gives E2 82 AC. The caller has
// already joined surrogate pairs, so no surrogate arrives here.
void append_utf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Has to stop at the same bytes as the word test in plain_run(). Bytes from 0x80 up end a run
// because they need the checks of utf8_sequence().
bool ends_run(unsigned char c) { return c < 0x20 || c >= 0x80 || c == '"' || c == '\\'; }

// Length of the leading run of printable ASCII that holds no quote, backslash or line
// break: most of a long string is one such run.
std::size_t plain_run(std::string_view s) {
    return leading_run(
        s, [](std::uint64_t w) { return (quote_backslash_or_control(w) | (w & high_bits)) != 0; }, ends_run);
}

}  // namespace

void TextReader::fail(std::string_view what) const {
    throw ParseError(std::string(what) + " at line " + std::to_string(line_) + " column " + std::to_string(column_));
}

// Needs at_end() to be false, as nothing here checks the bound. A line break counts as column 0 of
// the new line, so the character after it is column 1.
char TextReader::advance() {
    char c = text_[pos_++];
    if (c == '\n') {
        ++line_;
        column_ = 0;
    } else {
        ++column_;
    }
    return c;
}

void TextReader::skip_blank() {
    while (!at_end()) {
        char c = peek_char();
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
        advance();
    }
}

// Takes the blanks but leaves the value's first character, so asking again gives the same answer;
// value(), scalar() and begin_object() rely on that when they each peek in turn.
TextReader::Kind TextReader::peek() {
    skip_blank();
    if (at_end()) fail("EOF while parsing a value");
    switch (peek_char()) {
        case '{':
            return Kind::object;
        case '[':
            return Kind::array;
        case '"':
            return Kind::string;
        case 't':
        case 'f':
            return Kind::boolean;
        case 'n':
            return Kind::null;
        default:
            if (peek_char() == '-' || (peek_char() >= '0' && peek_char() <= '9')) return Kind::number;
            advance();
            fail("expected value");
    }
}

void TextReader::open(char kind) {
    // Tested before the bracket is pushed: the 128th nested container still opens, the 129th
    // fails.
    if (open_.size() + 1 > max_depth) fail("recursion limit exceeded");
    advance();
    open_ += kind;
    // One flag serves all levels: another_item() clears it before an inner container can open, and
    // closing that inner one leaves it clear for the outer.
    first_ = true;
}

void TextReader::begin_object() {
    if (peek() != Kind::object) fail("expected value");
    open('o');
}

void TextReader::begin_array() {
    if (peek() != Kind::array) fail("expected value");
    open('a');
}

bool TextReader::another_item(char close, std::string_view eof, std::string_view separator) {
    const bool first = first_;
    first_ = false;
    skip_blank();
    if (first) {
        // Nothing is consumed when a first item seems to follow. At the end of the text this also
        // returns true, and the caller's next step reports the EOF.
        if (at_end() || peek_char() != close) return true;
        advance();
    } else {
        if (at_end()) fail(eof);
        const char c = advance();
        if (c != close) {
            if (c != ',') fail(separator);
            // After a comma an item is due, so a closing bracket is not looked for: "[1,]" fails
            // in peek() at the `]`, and an object's `}` fails as a key that is no string.
            return true;
        }
    }
    open_.pop_back();
    return false;
}

bool TextReader::next_member(std::string& key) {
    if (!another_item('}', "EOF while parsing an object", "expected `,` or `}`")) return false;
    skip_blank();
    if (at_end()) fail("EOF while parsing an object");
    if (peek_char() != '"') {
        advance();
        fail("key must be a string");
    }
    advance();
    // Assigned afresh, so a caller may have moved the previous key out of `key`, as value() does.
    key = string_body();
    skip_blank();
    if (at_end()) fail("EOF while parsing an object");
    if (advance() != ':') fail("expected `:`");
    return true;
}

bool TextReader::next_element() { return another_item(']', "EOF while parsing a list", "expected `,` or `]`"); }

Value TextReader::value() {
    switch (peek()) {
        case Kind::object: {
            begin_object();
            Object members;
            std::string key;
            while (next_member(key)) {
                Value v = value();
                // The value is read before this line moves the key away. Repeated keys are all
                // kept, in text order.
                members.emplace_back(std::move(key), std::move(v));
            }
            return finish(Value(std::move(members)));
        }
        case Kind::array: {
            begin_array();
            Array items;
            while (next_element()) items.push_back(value());
            return finish(Value(std::move(items)));
        }
        default:
            return scalar();
    }
}

void TextReader::skip() {
    // The depth on entry: containers the caller has open already lie below it and must stay
    // untouched.
    const std::size_t base = open_.size();
    std::string key;
    for (;;) {
        switch (peek()) {
            case Kind::object:
                begin_object();
                break;
            case Kind::array:
                begin_array();
                break;
            default:
                skip_scalar();
                break;
        }
        // Closes every container that ends here. In "[[1],2]" the inner list closes after 1, then
        // the outer one reports another element and the loop leaves to read 2.
        while (open_.size() > base) {
            const bool more = open_.back() == 'o' ? next_member(key) : next_element();
            if (more) break;
        }
        // Reached either with another item due, when the stack is still above `base`, or with the
        // whole value taken.
        if (open_.size() == base) return;
    }
}

Value TextReader::leaf(std::size_t max_string_bytes) {
    switch (peek()) {
        case Kind::object:
            skip();
            return finish(Value(Object{}));
        case Kind::array:
            skip();
            return finish(Value(Array{}));
        case Kind::string: {
            advance();
            std::string kept;
            // The rest of the string is still read and checked, so the reader ends up behind the
            // closing quote however little is kept.
            string_body(&kept, max_string_bytes);
            return finish(Value(std::move(kept)));
        }
        default:
            return scalar();
    }
}

void TextReader::end() {
    skip_blank();
    if (pos_ < text_.size()) {
        advance();
        fail("trailing characters");
    }
}

// Called once the value has been taken, so the position noted is that of its last character, such
// as the closing quote or bracket.
Value TextReader::finish(Value v) const {
    v.position = position();
    return v;
}

Value TextReader::scalar() {
    switch (peek()) {
        case Kind::string:
            advance();
            return finish(Value(string_body()));
        case Kind::boolean:
            if (peek_char() == 't') {
                literal("true");
                return finish(Value(true));
            }
            literal("false");
            return finish(Value(false));
        case Kind::null:
            literal("null");
            return finish(Value());
        case Kind::number:
            return finish(number());
        default:
            advance();
            fail("expected value");
    }
}

void TextReader::skip_scalar() {
    switch (peek()) {
        case Kind::string:
            advance();
            return string_body(nullptr);
        case Kind::boolean:
            return literal(peek_char() == 't' ? "true" : "false");
        case Kind::null:
            return literal("null");
        case Kind::number: {
            // Only a number with an exponent or hundreds of digits can be beyond the range of a double.
            const NumberText n = number_text();
            if (n.has_exponent || n.digits.size() > 300) {
                const std::string copy(n.digits);
                if (std::isinf(std::strtod(copy.c_str(), nullptr))) fail("number out of range");
            }
            return;
        }
        default:
            advance();
            fail("expected value");
    }
}

// Takes each character before comparing it, so "trux" fails at column 4. What follows the word is
// not looked at: in "truex" the x is left for the next call to refuse.
void TextReader::literal(std::string_view word) {
    for (char expected : word) {
        if (at_end()) fail("EOF while parsing a value");
        if (advance() != expected) fail("expected ident");
    }
}

// Needs a character to be present, which a preceding peek() ensures. The digits returned are a
// view into the text, not a copy.
TextReader::NumberText TextReader::number_text() {
    const std::size_t start = pos_;
    bool is_float = false;
    bool has_exponent = false;
    if (peek_char() == '-') advance();
    if (at_end()) fail("EOF while parsing a value");
    if (peek_char() == '0') {
        // A leading zero ends the integer part: of "01" only "0" is taken, and the 1 is left for
        // the next call to refuse.
        advance();
    } else if (peek_char() >= '1' && peek_char() <= '9') {
        while (!at_end() && peek_char() >= '0' && peek_char() <= '9') advance();
    } else {
        advance();
        fail("invalid number");
    }
    if (!at_end() && peek_char() == '.') {
        is_float = true;
        advance();
        if (at_end() || peek_char() < '0' || peek_char() > '9') fail("invalid number");
        while (!at_end() && peek_char() >= '0' && peek_char() <= '9') advance();
    }
    if (!at_end() && (peek_char() == 'e' || peek_char() == 'E')) {
        is_float = has_exponent = true;
        advance();
        if (!at_end() && (peek_char() == '+' || peek_char() == '-')) advance();
        if (at_end() || peek_char() < '0' || peek_char() > '9') fail("invalid number");
        while (!at_end() && peek_char() >= '0' && peek_char() <= '9') advance();
    }
    return {text_.substr(start, pos_ - start), is_float, has_exponent};
}

Value TextReader::number() {
    const auto [digits, is_float, has_exponent] = number_text();
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    if (!is_float) {
        // Negative integers go to 64 signed bits, others to 64 unsigned: 18446744073709551615
        // still fits, while one more makes from_chars report a range error and falls through to
        // the double below.
        if (digits.front() == '-') {
            std::int64_t i = 0;
            auto r = std::from_chars(first, last, i);
            if (r.ec == std::errc() && r.ptr == last) return Value(i);
        } else {
            std::uint64_t u = 0;
            auto r = std::from_chars(first, last, u);
            if (r.ec == std::errc() && r.ptr == last) return Value(u);
        }
    }
    // strtod handles the whole grammar checked above; out-of-range integers become floats.
    std::string copy(digits);
    // strtod needs a terminated string, hence the copy. 1e400 becomes infinite and is refused; a
    // value too small for a double is not.
    double d = std::strtod(copy.c_str(), nullptr);
    if (std::isinf(d)) fail("number out of range");
    return Value(d);
}

// Each digit shifts the earlier ones up by four bits, so "20aC" gives 0x20AC. Exactly four digits
// are taken.
unsigned TextReader::hex4() {
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
        if (at_end()) fail("EOF while parsing a string");
        char c = advance();
        v <<= 4;
        if (c >= '0' && c <= '9') v |= unsigned(c - '0');
        else if (c >= 'a' && c <= 'f') v |= unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') v |= unsigned(c - 'A' + 10);
        else fail("invalid escape");
    }
    return v;
}

// Copies one UTF-8 sequence starting at a lead byte, refusing malformed input.
void TextReader::utf8_sequence(std::string* out, unsigned char lead) {
    int extra = 0;
    unsigned cp = 0;
    // C0 and C1 could only spell code points below 0x80 in two bytes, and leads above F4 only ones
    // beyond 0x10FFFF, so neither is accepted as a lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
    } else fail("invalid unicode code point");
    if (out) *out += char(lead);
    for (int i = 0; i < extra; ++i) {
        if (at_end()) fail("EOF while parsing a string");
        unsigned char c = static_cast<unsigned char>(peek_char());
        // Tested before the byte is taken, so the error names the place of the byte before it. The
        // column counts bytes: a two-byte character moves it by two.
        if ((c & 0xC0) != 0x80) fail("invalid unicode code point");
        cp = (cp << 6) | (c & 0x3F);
        advance();
        if (out) *out += char(c);
    }
    // Refuses longer spellings than needed, surrogates and code points past the last one: E0 80 80
    // would give 0. Two-byte sequences need no test, since lead C2 already starts at 0x80.
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
        fail("invalid unicode code point");
}

std::string TextReader::string_body() {
    std::string out;
    string_body(&out);
    return out;
}

// The caller has taken the opening quote; this takes everything through the closing one.
void TextReader::string_body(std::string* out, std::size_t keep) {
    for (;;) {
        // Once null, `out` stays null and the rest is only checked. As the test comes before each
        // piece, a multi-byte character is never cut: with `keep` 4 and 3 bytes held, a three-byte
        // one makes 6.
        if (out && out->size() >= keep) out = nullptr;
        // A run of plain characters moves the column and nothing else.
        const std::size_t run = plain_run(text_.substr(pos_));
        // The subtraction cannot wrap, since `out` is null by now if it holds `keep` bytes or
        // more.
        if (out) out->append(text_.data() + pos_, std::min(run, keep - out->size()));
        pos_ += run;
        column_ += static_cast<std::uint32_t>(run);
        if (at_end()) fail("EOF while parsing a string");
        unsigned char c = static_cast<unsigned char>(advance());
        if (c == '"') return;
        if (c == '\\') {
            if (at_end()) fail("EOF while parsing a string");
            char e = advance();
            char plain = 0;
            switch (e) {
                case '"':
                    plain = '"';
                    break;
                case '\\':
                    plain = '\\';
                    break;
                case '/':
                    plain = '/';
                    break;
                case 'b':
                    plain = '\b';
                    break;
                case 'f':
                    plain = '\f';
                    break;
                case 'n':
                    plain = '\n';
                    break;
                case 'r':
                    plain = '\r';
                    break;
                case 't':
                    plain = '\t';
                    break;
                case 'u': {
                    unsigned cp = hex4();
                    // A low surrogate is valid only as the second half of a pair, which the next
                    // branch reads itself.
                    if (cp >= 0xDC00 && cp <= 0xDFFF) fail("lone leading surrogate in hex escape");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        // The order matters: each advance() is guarded by the at_end() before it.
                        if (at_end() || advance() != '\\' || at_end() || advance() != 'u')
                            fail("unexpected end of hex escape");
                        unsigned low = hex4();
                        if (low < 0xDC00 || low > 0xDFFF) fail("lone leading surrogate in hex escape");
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    if (out) append_utf8(*out, cp);
                    // The code point is already written, so the append of `plain` below must be
                    // passed over.
                    continue;
                }
                default:
                    fail("invalid escape");
            }
            if (out) *out += plain;
        } else if (c < 0x20) {
            fail("control character (\\u0000-\\u001F) found while parsing a string");
        } else {
            // Only bytes from 0x80 up get here: plain_run() has passed the other printable ones,
            // and quote, backslash and control characters are handled above.
            utf8_sequence(out, c);
        }
    }
}

}  // namespace vh::json
