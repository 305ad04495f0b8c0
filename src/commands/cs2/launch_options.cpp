#include "commands/cs2/launch_options.hpp"

#include <array>
#include <vector>

#include "commands/cs2/quoted_tokens.hpp"
#include "commands/cs2/text_lines.hpp"
#include "commands/cs2/unicode_case.hpp"
#include "text/control_chars.hpp"

namespace vh::cs2 {
namespace {

// One line of the file: its text without the line end, and the line end
// ("\n", "\r\n" or none for a last line without one).
struct Line {
    std::string_view text;
    std::string_view end;
};

std::vector<Line> split_lines(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        if (feed == std::string_view::npos) {
            lines.push_back({text, {}});
            break;
        }
        const std::size_t cut = feed > 0 && text[feed - 1] == '\r' ? feed - 1 : feed;
        lines.push_back({text.substr(0, cut), text.substr(cut, feed + 1 - cut)});
        text.remove_prefix(feed + 1);
    }
    return lines;
}

std::string launch_options_line(std::string_view options) {
    return "\"LaunchOptions\"\t\t\"" + escape_steam_value(options) + "\"";
}

// The walk over the file's lines: open block names, the pending block name,
// and the brace depth with the game block's bounds.
class BlockWalk {
public:
    BlockWalk(GameBlock block, std::string_view key) : block_(block), key_(key) {}

    // True when the line is a `key` line of the game's block; value() then holds its value.
    bool step(std::string_view raw, std::size_t index) {
        std::string_view line = trim_unicode_space(raw);
        if (line.empty()) return false;
        if (line == "{") {
            ++depth_;
            // An unnamed block still gets its place on the stack, so its "}"
            // closes it rather than the block around it.
            names_.push_back(pending_.value_or(std::string()));
            const bool named = pending_.has_value();
            pending_.reset();
            if (named && in_game_block() && !game_open_) {
                game_open_ = true;
                game_depth_ = depth_;
            }
            return false;
        }
        if (line == "}") {
            if (game_open_ && depth_ == game_depth_) {
                game_open_ = false;
                closing_line_ = index;
            }
            --depth_;
            if (!names_.empty()) names_.pop_back();
            return false;
        }
        if (line.starts_with("//")) return false;
        std::vector<std::string> tokens = split_steam_tokens(line);
        if (tokens.size() == 1) {
            pending_ = std::move(tokens[0]);
        } else if (tokens.size() >= 2 && in_game_block() && equals_ignore_ascii_case(tokens[0], key_)) {
            // A line with more tokens than a key and a value still is the
            // key's line: replaced, never joined by a second one.
            value_ = std::move(tokens[1]);
            return true;
        }
        return false;
    }

    const std::string& value() const { return value_; }
    std::optional<std::size_t> closing_line() const { return closing_line_; }

private:
    bool in_game_block() const {
        const std::size_t n = names_.size();
        if (n < 2 || names_[n - 1] != "730" || !equals_ignore_ascii_case(names_[n - 2], "apps")) return false;
        if (block_ == GameBlock::any_apps) return true;
        static constexpr std::array<std::string_view, 3> steam = {"Software", "Valve", "Steam"};
        if (n < 2 + steam.size()) return false;
        for (std::size_t i = 0; i < steam.size(); ++i)
            if (!equals_ignore_ascii_case(names_[n - 2 - steam.size() + i], steam[i])) return false;
        return true;
    }

    GameBlock block_;
    std::string_view key_;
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

std::optional<std::string> find_game_value(std::string_view vdf_text, std::string_view key, GameBlock block) {
    BlockWalk walk(block, key);
    const std::vector<Line> lines = split_lines(vdf_text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (walk.step(lines[i].text, i)) return walk.value();
    return std::nullopt;
}

std::optional<std::string> find_launch_options(std::string_view vdf_text) {
    return find_game_value(vdf_text, "LaunchOptions", GameBlock::steam_software);
}

std::optional<std::string> with_launch_options(std::string_view vdf_text, std::string_view options) {
    BlockWalk walk(GameBlock::steam_software, "LaunchOptions");
    const std::vector<Line> lines = split_lines(vdf_text);
    std::optional<std::size_t> options_line;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (walk.step(lines[i].text, i)) options_line = i;

    // The bytes from `from` to `to` are replaced by `with`.
    std::string_view::size_type from, to;
    std::string with;
    if (options_line) {
        const Line& line = lines[*options_line];
        from = std::size_t(line.text.data() - vdf_text.data());
        to = from + line.text.size();
        with = std::string(leading_space(line.text)) + launch_options_line(options);
    } else if (const auto closing = walk.closing_line()) {
        const Line& line = lines[*closing];
        // The new line ends as the lines around it do.
        std::string_view end = line.end.empty() ? lines[*closing - 1].end : line.end;
        from = to = std::size_t(line.text.data() - vdf_text.data());
        with = std::string(leading_space(line.text).size() + 1, '\t') + launch_options_line(options) +
               std::string(end.empty() ? "\n" : end);
    } else {
        return std::nullopt;
    }
    std::string out;
    out.reserve(vdf_text.size() - (to - from) + with.size());
    out.append(vdf_text.substr(0, from)).append(with).append(vdf_text.substr(to));
    return out;
}

bool launch_options_unstorable(std::string_view options) {
    return text::find_control_character(options) != std::string_view::npos;
}

bool cloud_enabled(std::string_view sharedconfig_text) {
    return find_game_value(sharedconfig_text, "CloudEnabled", GameBlock::any_apps) != "0";
}

}  // namespace vh::cs2
