/*
 * Builds JSON text by appending to one string as the calls come in. Every written value passes
 * through before_value(), which adds the comma and, in pretty style, the line break that the open
 * container needs. key() does that work itself and sets after_key_, so the value behind it adds
 * neither. stack_ holds one frame per open container, so each begin call needs its matching end
 * call. Floating-point numbers take their text from layout_shortest(), strings and keys from
 * append_escaped().
 */
#include "json/writer.hpp"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <cstdlib>

#include "json/plain_runs.hpp"

namespace vh::json {
namespace {

// Lays out the shortest digits the way a reader expects to see them back:
// plain decimals for moderate exponents, "d.ddde-N" beyond them.
template <class F>
std::string layout_shortest(F value, int plain_limit) {
    // Given no precision, to_chars yields the fewest digits that read back as the same F. A float
    // must therefore not be widened on the way: 0.1f as a double would come out as
    // 0.10000000149011612.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, std::size_t(r.ptr - buf));
    std::string out;
    if (sci.front() == '-') {
        out += '-';
        sci.remove_prefix(1);
    }
    const auto e_at = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e_at))
        if (c != '.') digits += c;
    // atoi copes with the sign and the leading zero: 1500.0 arrives as "1.5e+03", giving digits
    // "15", exponent 3 and kk 4.
    const int exponent = std::atoi(std::string(sci.substr(e_at + 1)).c_str());
    const int length = int(digits.size());
    const int kk = exponent + 1;  // position of the decimal point after the first digit

    // No digit falls behind the point: 1500.0 has two digits and kk 4, so two zeros and ".0"
    // follow. Zero arrives as "0e+00", has kk 1 and ends as "0.0".
    if (length <= kk && kk <= plain_limit) {
        out += digits;
        out.append(std::size_t(kk - length), '0');
        out += ".0";
    } else if (0 < kk && kk <= plain_limit) {
        // The point falls among the digits: 12.5 has digits "125" and kk 2.
        out += digits.substr(0, std::size_t(kk));
        out += '.';
        out += digits.substr(std::size_t(kk));
    } else if (-5 < kk && kk <= 0) {
        // 0.00001 has kk -4 and gets four zeros behind the point; 0.000001 has kk -5 and drops to
        // the exponent form, "1e-6".
        out += "0.";
        out.append(std::size_t(-kk), '0');
        out += digits;
    } else {
        out += digits.substr(0, 1);
        if (length > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += std::to_string(kk - 1);
    }
    return out;
}

}  // namespace

// The limit is the largest count of digits before the point in plain form: 1e12f becomes
// "1000000000000.0", while 1e13f becomes "1e13". Doubles stay plain up to 16 such digits.
std::string format_float(float f) { return layout_shortest(f, 13); }
std::string format_double(double d) { return layout_shortest(d, 16); }

namespace {

// The unsigned type matters: as a signed char, a UTF-8 byte from 0x80 up would be negative and
// count as a control character.
constexpr bool needs_escape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

void append_escape(std::string& out, unsigned char c) {
    static constexpr char hex[] = "0123456789abcdef";
    switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            const char code[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
            out.append(code, sizeof code);
        }
    }
}

// Length of the leading run of `s` that needs no escape.
std::size_t clean_run(std::string_view s) {
    return leading_run(
        s, [](std::uint64_t w) { return quote_backslash_or_control(w) != 0; }, needs_escape);
}

}  // namespace

bool needs_escaping(std::string_view s) { return clean_run(s) != s.size(); }

// Runs of characters that need no escape are copied whole: most texts are one run.
void append_escaped(std::string& out, std::string_view s) {
    out += '"';
    std::size_t run = 0;
    // Everything before `run` is already in `out`. For a"b the loop starts at 1, copies a, writes
    // the escaped quote and sets run to 2; the append after the loop adds b.
    for (std::size_t i = clean_run(s); i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (!needs_escape(c)) continue;
        out.append(s.data() + run, i - run);
        append_escape(out, c);
        run = i + 1;
    }
    out.append(s.data() + run, s.size() - run);
    out += '"';
}

void Writer::newline_indent() {
    out_ += '\n';
    out_.append(stack_.size() * 2, ' ');
}

void Writer::before_value() {
    // The key already wrote the comma and the line break. The flag is cleared here so that the
    // next array item gets its own again.
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (stack_.empty()) return;
    Frame& f = stack_.back();
    if (!f.empty) out_ += ',';
    f.empty = false;
    if (style_ == Style::pretty) newline_indent();
}

void Writer::null() {
    before_value();
    out_ += "null";
}

void Writer::boolean(bool b) {
    before_value();
    out_ += b ? "true" : "false";
}

void Writer::number(std::int64_t i) {
    before_value();
    out_ += std::to_string(i);
}

void Writer::number(std::uint64_t u) {
    before_value();
    out_ += std::to_string(u);
}

void Writer::number(float f) {
    // This check comes before before_value() because null() makes that call itself; a second one
    // would write a second comma.
    if (!std::isfinite(f)) return null();
    before_value();
    out_ += format_float(f);
}

void Writer::number(double d) {
    if (!std::isfinite(d)) return null();
    before_value();
    out_ += format_double(d);
}

void Writer::string(std::string_view s) {
    before_value();
    append_escaped(out_, s);
}

void Writer::compact_json(std::string_view json) {
    before_value();
    // Pretty style does not indent this text again, so it stays compact inside an indented
    // document.
    out_ += json;
}

void Writer::begin_object() {
    before_value();
    out_ += '{';
    stack_.push_back({true});
}

void Writer::key(std::string_view k) {
    // Needs an open container, since back() on an empty stack is undefined.
    Frame& f = stack_.back();
    if (!f.empty) out_ += ',';
    f.empty = false;
    if (style_ == Style::pretty) newline_indent();
    append_escaped(out_, k);
    out_ += style_ == Style::pretty ? ": " : ":";
    after_key_ = true;
}

void Writer::end_object() {
    const bool empty = stack_.back().empty;
    // The frame goes first so that the closing brace lines up with the parent's depth. An empty
    // object stays "{}" in pretty style too.
    stack_.pop_back();
    if (style_ == Style::pretty && !empty) newline_indent();
    out_ += '}';
}

void Writer::begin_array() {
    before_value();
    out_ += '[';
    stack_.push_back({false});
}

void Writer::end_array() {
    const bool empty = stack_.back().empty;
    stack_.pop_back();
    if (style_ == Style::pretty && !empty) newline_indent();
    out_ += ']';
}

void Writer::value(const Value& v) {
    struct Visit {
        Writer& w;
        void operator()(Null) { w.null(); }
        void operator()(bool b) { w.boolean(b); }
        void operator()(std::int64_t i) { w.number(i); }
        void operator()(std::uint64_t u) { w.number(u); }
        void operator()(double d) { w.number(d); }
        void operator()(const std::string& s) { w.string(s); }
        void operator()(const Array& a) {
            w.begin_array();
            for (const Value& item : a) w.value(item);
            w.end_array();
        }
        void operator()(const Object& o) {
            w.begin_object();
            for (const auto& [k, item] : o) {
                w.key(k);
                w.value(item);
            }
            w.end_object();
        }
    };
    // Containers call value() again for their items, so the recursion is as deep as the nesting.
    // Repeated keys of an object are all written, in their stored order.
    std::visit(Visit{*this}, v.storage());
}

}  // namespace vh::json
