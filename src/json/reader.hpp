#pragma once
// A pull reader over JSON text: the caller takes the document value by value,
// so a stored file's shape is checked while it is read and nothing is built
// that the caller does not keep. Syntax errors are those of parse(), with the
// same texts and positions; nesting is limited to 128 levels.

#include <cstdint>
#include <string>
#include <string_view>

#include "json/value.hpp"

namespace vh::json {

class TextReader {
public:
    enum class Kind { null, boolean, number, string, array, object };

    explicit TextReader(std::string_view text) : text_(text) {}
    // Reads `text` from `offset` on, the last character taken before it being at `at`:
    // a reader back at a place noted on an earlier pass.
    TextReader(std::string_view text, std::size_t offset, Position at)
        : text_(text), pos_(offset), line_(at.line), column_(at.column) {}

    // The kind of the next value, blanks skipped; fails at the end of the text
    // or at a character no value starts with.
    Kind peek();

    // Opens the object or array that comes next.
    void begin_object();
    void begin_array();
    // The next member of the open object (its key into `key`), or false after
    // its closing brace.
    bool next_member(std::string& key);
    // Whether the open array has another element; false after its closing bracket.
    bool next_element();

    // The next value, whole.
    Value value();
    // The next value, checked and dropped; containers are walked without recursion.
    void skip();
    // The next value when it is no container; a container is skipped and stands
    // as an empty one, enough for a message about a value of the wrong kind. Of a
    // longer string only the first `max_string_bytes` are kept, the rest checked.
    Value leaf(std::size_t max_string_bytes = std::string::npos);

    // Fails unless only blanks follow the document.
    void end();

    // Where the last character taken is (1-based line and column).
    Position position() const { return {line_, column_}; }
    // How many bytes of the text have been taken.
    std::size_t offset() const { return pos_; }

private:
    [[noreturn]] void fail(std::string_view what) const;
    // Whether another member or element follows the current one: consumes the `,` before it, or the
    // closing bracket and the open container when none does.
    bool another_item(char close, std::string_view eof, std::string_view separator);
    bool at_end() const { return pos_ >= text_.size(); }
    char peek_char() const { return text_[pos_]; }
    char advance();
    void skip_blank();
    void open(char kind);
    Value scalar();
    // The next value when it is no container, checked and dropped.
    void skip_scalar();
    Value finish(Value v) const;
    void literal(std::string_view word);
    struct NumberText {
        std::string_view digits;
        bool is_float;
        bool has_exponent;
    };
    NumberText number_text();
    Value number();
    unsigned hex4();
    // Each also appends what it reads to `out` unless it is null; string_body stops
    // appending once `out` holds `keep` bytes.
    void utf8_sequence(std::string* out, unsigned char lead);
    void string_body(std::string* out, std::size_t keep = std::string::npos);
    std::string string_body();

    std::string_view text_;
    std::size_t pos_ = 0;
    std::uint32_t line_ = 1;
    std::uint32_t column_ = 0;
    // The open containers, innermost last: 'o' object, 'a' array.
    std::string open_;
    // Set when a container was just opened: its first member needs no comma.
    bool first_ = false;
};

}  // namespace vh::json
