#include "commands/cs2/launch_options.hpp"

#include <vector>

#include "commands/cs2/quoted_tokens.hpp"
#include "commands/cs2/text_lines.hpp"
#include "commands/cs2/unicode_case.hpp"
#include "text/control_chars.hpp"

namespace vh::cs2 {
namespace {

// Lines at LF, a CR before the LF dropped; a final LF ends the last line
// rather than starting an empty one.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t feed = text.find('\n');
        std::string_view line = text.substr(0, feed);
        if (feed == std::string_view::npos) {
            lines.push_back(line);
            break;
        }
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(feed + 1);
    }
    return lines;
}

std::string launch_options_line(std::string_view options) {
    return "\"LaunchOptions\"\t\t\"" + std::string(options) + "\"";
}

// The walk over the file's lines that both commands share: open block names,
// the pending block name, and the brace depth with the game block's bounds.
class BlockWalk {
public:
    enum class Line { other, launch_options };

    Line step(std::string_view raw, std::size_t index) {
        std::string_view line = trim_unicode_space(raw);
        if (line.empty()) return Line::other;
        if (line == "{") {
            ++depth_;
            if (!pending_) {
                // An unnamed block still gets its place on the stack, so its
                // "}" closes it rather than the block around it.
                names_.emplace_back();
            } else {
                names_.push_back(std::move(*pending_));
                pending_.reset();
                if (in_game_block() && !game_open_) {
                    game_open_ = true;
                    game_depth_ = depth_;
                }
            }
            return Line::other;
        }
        if (line == "}") {
            if (game_open_ && depth_ == game_depth_) {
                game_open_ = false;
                closing_line_ = index;
            }
            --depth_;
            if (!names_.empty()) names_.pop_back();
            return Line::other;
        }
        if (line.starts_with("//")) return Line::other;
        std::vector<std::string> tokens = split_quoted_tokens(line);
        if (tokens.size() == 1) {
            pending_ = std::move(tokens[0]);
        } else if (tokens.size() == 2 && in_game_block() && equals_ignore_ascii_case(tokens[0], "LaunchOptions")) {
            value_ = std::move(tokens[1]);
            return Line::launch_options;
        }
        return Line::other;
    }

    const std::string& value() const { return value_; }
    std::optional<std::size_t> closing_line() const { return closing_line_; }

private:
    bool in_game_block() const {
        std::size_t n = names_.size();
        return n >= 2 && equals_ignore_ascii_case(names_[n - 2], "apps") && names_[n - 1] == "730";
    }

    std::vector<std::string> names_;
    std::optional<std::string> pending_;
    std::string value_;
    long depth_ = 0;
    bool game_open_ = false;
    long game_depth_ = 0;
    std::optional<std::size_t> closing_line_;
};

std::string_view leading_space(std::string_view raw) {
    std::string_view rest = trim_unicode_space(raw);
    if (rest.empty()) return raw;
    return raw.substr(0, std::size_t(rest.data() - raw.data()));
}

}  // namespace

std::optional<std::string> find_launch_options(std::string_view vdf_text) {
    BlockWalk walk;
    std::vector<std::string_view> lines = split_lines(vdf_text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (walk.step(lines[i], i) == BlockWalk::Line::launch_options) return walk.value();
    return std::nullopt;
}

std::optional<std::string> with_launch_options(std::string_view vdf_text, std::string_view options) {
    BlockWalk walk;
    std::vector<std::string_view> lines = split_lines(vdf_text);
    std::optional<std::size_t> options_line;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (walk.step(lines[i], i) == BlockWalk::Line::launch_options) options_line = i;

    std::string replacement;
    std::size_t at;
    bool insert = false;
    if (options_line) {
        at = *options_line;
        replacement = std::string(leading_space(lines[at])) + launch_options_line(options);
    } else if (walk.closing_line()) {
        at = *walk.closing_line();
        insert = true;
        replacement = std::string(leading_space(lines[at]).size() + 1, '\t') + launch_options_line(options);
    } else {
        return std::nullopt;
    }

    std::string out;
    out.reserve(vdf_text.size() + replacement.size() + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        if (i == at) {
            out += replacement;
            if (!insert) continue;
            out += '\n';
        }
        out += lines[i];
    }
    return out;
}

bool launch_options_unstorable(std::string_view options) {
    return options.find_first_of("\"\\") != std::string_view::npos ||
           text::find_control_character(options) != std::string_view::npos;
}

}  // namespace vh::cs2
