#pragma once
// Streaming JSON writer: compact for command answers, pretty (two-space indent,
// ": " after keys) for stored files. Keys come out in the order they are written.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json/value.hpp"

namespace vh::json {

// Shortest text that reads back as the same float; whole values end in ".0",
// large and tiny ones use an exponent ("1e-45", "1.5e20"). Not for NaN/infinity.
std::string format_float(float f);
std::string format_double(double d);

class Writer {
public:
    enum class Style { compact, pretty };
    explicit Writer(Style style = Style::compact) : style_(style) {}

    void null();
    void boolean(bool b);
    void number(std::int64_t i);
    void number(std::uint64_t u);
    void number(float f);  // NaN and infinities as null
    void number(double d);  // NaN and infinities as null
    void string(std::string_view s);
    void value(const Value& v);
    // A value already laid out as compact JSON, taken as it is.
    void compact_json(std::string_view json);
    // The same, laid out in place by `lay_out(char* at)`, which writes at most
    // `max_size` bytes and returns the end of what it wrote.
    template <class LayOut>
    void compact_json(std::size_t max_size, LayOut&& lay_out) {
        before_value();
        const std::size_t at = out_.size();
        out_.resize(at + max_size);
        char* const end = lay_out(out_.data() + at);
        out_.resize(std::size_t(end - out_.data()));
    }

    void begin_object();
    void key(std::string_view k);
    void end_object();
    void begin_array();
    void end_array();

    const std::string& text() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    struct Frame {
        bool is_object;
        bool empty = true;
    };

    void before_value();
    void newline_indent();

    Style style_;
    std::string out_;
    std::vector<Frame> stack_;
    bool after_key_ = false;
};

void append_escaped(std::string& out, std::string_view s);

// True when some character of `s` is escaped in a JSON string.
bool needs_escaping(std::string_view s);

}  // namespace vh::json
