#include "json/parse.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vh::json {
namespace {

constexpr int max_depth = 128;

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    Value document() {
        Value v = value(0);
        skip_blank();
        if (pos_ < text_.size()) {
            advance();
            fail("trailing characters");
        }
        return v;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::uint32_t line_ = 1;
    std::uint32_t column_ = 0;

    [[noreturn]] void fail(std::string_view what) const {
        throw ParseError(std::string(what) + " at line " + std::to_string(line_) + " column " +
                         std::to_string(column_));
    }

    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return text_[pos_]; }

    char advance() {
        char c = text_[pos_++];
        if (c == '\n') {
            ++line_;
            column_ = 0;
        } else {
            ++column_;
        }
        return c;
    }

    void skip_blank() {
        while (!at_end()) {
            char c = peek();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            advance();
        }
    }

    Value finish(Value v) const {
        v.position = Position{line_, column_};
        return v;
    }

    Value value(int depth) {
        skip_blank();
        if (at_end()) fail("EOF while parsing a value");
        char c = peek();
        switch (c) {
            case '{': return object(depth + 1);
            case '[': return array(depth + 1);
            case '"': advance(); return finish(Value(string_body()));
            case 't': literal("true"); return finish(Value(true));
            case 'f': literal("false"); return finish(Value(false));
            case 'n': literal("null"); return finish(Value());
            default:
                if (c == '-' || (c >= '0' && c <= '9')) return finish(number());
                advance();
                fail("expected value");
        }
    }

    void literal(std::string_view word) {
        for (char expected : word) {
            if (at_end()) fail("EOF while parsing a value");
            if (advance() != expected) fail("expected ident");
        }
    }

    Value number() {
        const std::size_t start = pos_;
        bool is_float = false;
        if (peek() == '-') advance();
        if (at_end()) fail("EOF while parsing a value");
        if (peek() == '0') {
            advance();
        } else if (peek() >= '1' && peek() <= '9') {
            while (!at_end() && peek() >= '0' && peek() <= '9') advance();
        } else {
            advance();
            fail("invalid number");
        }
        if (!at_end() && peek() == '.') {
            is_float = true;
            advance();
            if (at_end() || peek() < '0' || peek() > '9') fail("invalid number");
            while (!at_end() && peek() >= '0' && peek() <= '9') advance();
        }
        if (!at_end() && (peek() == 'e' || peek() == 'E')) {
            is_float = true;
            advance();
            if (!at_end() && (peek() == '+' || peek() == '-')) advance();
            if (at_end() || peek() < '0' || peek() > '9') fail("invalid number");
            while (!at_end() && peek() >= '0' && peek() <= '9') advance();
        }
        const std::string_view digits = text_.substr(start, pos_ - start);
        const char* first = digits.data();
        const char* last = digits.data() + digits.size();
        if (!is_float) {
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
        double d = std::strtod(copy.c_str(), nullptr);
        if (std::isinf(d)) fail("number out of range");
        return Value(d);
    }

    unsigned hex4() {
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

    static void append_utf8(std::string& out, unsigned cp) {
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

    // Copies one UTF-8 sequence starting at a lead byte, refusing malformed input.
    void utf8_sequence(std::string& out, unsigned char lead) {
        int extra = 0;
        unsigned cp = 0;
        if (lead >= 0xC2 && lead <= 0xDF) { extra = 1; cp = lead & 0x1F; }
        else if (lead >= 0xE0 && lead <= 0xEF) { extra = 2; cp = lead & 0x0F; }
        else if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; cp = lead & 0x07; }
        else fail("invalid unicode code point");
        out += char(lead);
        for (int i = 0; i < extra; ++i) {
            if (at_end()) fail("EOF while parsing a string");
            unsigned char c = static_cast<unsigned char>(peek());
            if ((c & 0xC0) != 0x80) fail("invalid unicode code point");
            cp = (cp << 6) | (c & 0x3F);
            out += char(advance());
        }
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            fail("invalid unicode code point");
    }

    std::string string_body() {
        std::string out;
        for (;;) {
            if (at_end()) fail("EOF while parsing a string");
            unsigned char c = static_cast<unsigned char>(advance());
            if (c == '"') return out;
            if (c == '\\') {
                if (at_end()) fail("EOF while parsing a string");
                char e = advance();
                switch (e) {
                    case '"': out += '"'; break;
                    case '\\': out += '\\'; break;
                    case '/': out += '/'; break;
                    case 'b': out += '\b'; break;
                    case 'f': out += '\f'; break;
                    case 'n': out += '\n'; break;
                    case 'r': out += '\r'; break;
                    case 't': out += '\t'; break;
                    case 'u': {
                        unsigned cp = hex4();
                        if (cp >= 0xDC00 && cp <= 0xDFFF) fail("lone leading surrogate in hex escape");
                        if (cp >= 0xD800 && cp <= 0xDBFF) {
                            if (at_end() || advance() != '\\' || at_end() || advance() != 'u')
                                fail("unexpected end of hex escape");
                            unsigned low = hex4();
                            if (low < 0xDC00 || low > 0xDFFF) fail("lone leading surrogate in hex escape");
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        }
                        append_utf8(out, cp);
                        break;
                    }
                    default: fail("invalid escape");
                }
            } else if (c < 0x20) {
                fail("control character (\\u0000-\\u001F) found while parsing a string");
            } else if (c < 0x80) {
                out += char(c);
            } else {
                utf8_sequence(out, c);
            }
        }
    }

    Value array(int depth) {
        if (depth > max_depth) fail("recursion limit exceeded");
        advance();  // '['
        Array items;
        skip_blank();
        if (!at_end() && peek() == ']') {
            advance();
            return finish(Value(std::move(items)));
        }
        for (;;) {
            items.push_back(value(depth));
            skip_blank();
            if (at_end()) fail("EOF while parsing a list");
            char c = advance();
            if (c == ']') return finish(Value(std::move(items)));
            if (c != ',') fail("expected `,` or `]`");
        }
    }

    Value object(int depth) {
        if (depth > max_depth) fail("recursion limit exceeded");
        advance();  // '{'
        Object members;
        skip_blank();
        if (!at_end() && peek() == '}') {
            advance();
            return finish(Value(std::move(members)));
        }
        for (;;) {
            skip_blank();
            if (at_end()) fail("EOF while parsing an object");
            if (peek() != '"') {
                advance();
                fail("key must be a string");
            }
            advance();
            std::string key = string_body();
            skip_blank();
            if (at_end()) fail("EOF while parsing an object");
            if (advance() != ':') fail("expected `:`");
            Value v = value(depth);
            members.emplace_back(std::move(key), std::move(v));
            skip_blank();
            if (at_end()) fail("EOF while parsing an object");
            char c = advance();
            if (c == '}') return finish(Value(std::move(members)));
            if (c != ',') fail("expected `,` or `}`");
        }
    }
};

}  // namespace

Value parse(std::string_view text) { return Parser(text).document(); }

double Value::as_number() const {
    if (is_float()) return as_float();
    if (is_signed()) return double(as_signed());
    return double(as_unsigned());
}

const Value* Value::find(std::string_view key) const {
    if (!is_object()) return nullptr;
    const Object& members = as_object();
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->first == key) return &it->second;
    return nullptr;
}

}  // namespace vh::json
