#pragma once
// Line handling shared by the readers of the game's and Steam's text files:
// lines end at line feeds, are trimmed of Unicode white space (a carriage
// return included), and empty lines and "//" comment lines are skipped.

#include <optional>
#include <string_view>

namespace vh::cs2 {

// `s` without leading and trailing Unicode white space (the White_Space property).
std::string_view trim_unicode_space(std::string_view s);

// Gives the trimmed lines of a text that carry content, in order.
class ContentLines {
public:
    explicit ContentLines(std::string_view text) : rest_(text), done_(false) {}
    std::optional<std::string_view> next();

private:
    std::string_view rest_;
    bool done_;
};

// Tracks the depth of the block-structured files: a line that is exactly "{"
// opens a block and one that is exactly "}" closes it.
enum class BraceLine { none, open, close };
inline BraceLine brace_line(std::string_view line) {
    if (line == "{") return BraceLine::open;
    if (line == "}") return BraceLine::close;
    return BraceLine::none;
}

}  // namespace vh::cs2
