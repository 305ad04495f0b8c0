/*
 * Reads three text formats of game settings into a SettingMap the caller supplies. Each parser
 * takes the content lines one by one, splits them into tokens and passes names and values to a
 * SettingWriter, which lower-cases the names and marks key bindings with a prefix. The parsers add
 * to the map without clearing it, so several files can be merged by calling them in order of
 * precedence. A line whose token count or depth does not fit is skipped without an error.
 */
#include "commands/cs2/config_parsers.hpp"

#include "commands/cs2/quoted_tokens.hpp"
#include "commands/cs2/text_lines.hpp"
#include "commands/cs2/unicode_case.hpp"

namespace vh::cs2 {

namespace {

// Stores settings by lower-cased name, building each name in one reused buffer.
class SettingWriter {
public:
    explicit SettingWriter(SettingMap& settings) : settings_(settings) {}

    void set(std::string_view name, std::string_view value) { store("", name, value); }
    void set_bind(std::string_view key, std::string_view value) { store("bind_", key, value); }

private:
    void store(std::string_view prefix, std::string_view name, std::string_view value) {
        // Nearly every name in the game's files is lower case already: no copy then.
        if (prefix.empty() && is_lower_ascii(name)) return settings_.set(name, value);
        name_.clear();
        name_.append(prefix);
        append_lower_full(name_, name);
        settings_.set(name_, value);
    }

    // Held by reference, so the map must outlive the writer.
    SettingMap& settings_;
    std::string name_;
};

// Depth of the block-structured files; true when the line was a brace line.
bool track_depth(std::string_view line, int& depth) {
    switch (brace_line(line)) {
        case BraceLine::open:
            ++depth;
            return true;
        case BraceLine::close:
            // A stray closing brace can take the depth below zero. The callers compare with exact
            // depths, so lines there are merely skipped.
            --depth;
            return true;
        case BraceLine::none:
            return false;
    }
    return false;
}

}  // namespace

void parse_cfg_text(std::string_view text, SettingMap& settings) {
    SettingWriter out(settings);
    QuotedTokenizer tokenizer;
    ContentLines lines(text);
    while (auto line = lines.next()) {
        // Quotes do not protect a "//": the game itself ends the line there.
        if (const std::size_t comment = line->find("//"); comment != std::string_view::npos)
            line = trim_unicode_space(line->substr(0, comment));
        const auto& tokens = tokenizer.split(*line);
        // A lone name counts as switched on. A bind needs all three tokens: `bind MOUSE1 +attack`
        // is stored as bind_mouse1 with the value +attack, while four or more tokens store
        // nothing.
        if (tokens.size() == 1) out.set(tokens[0], "1");
        else if (tokens.size() == 2) out.set(tokens[0], tokens[1]);
        else if (tokens.size() == 3 && equals_ignore_ascii_case(tokens[0], "bind")) out.set_bind(tokens[1], tokens[2]);
    }
}

void parse_vcfg_text(std::string_view text, SettingMap& settings) {
    SettingWriter out(settings);
    QuotedTokenizer tokenizer;
    int depth = 0;
    bool in_section = false;
    bool in_bindings = false;
    ContentLines lines(text);
    while (const auto line = lines.next()) {
        // Must come before track_depth, which lowers the depth and consumes the brace line.
        // Closing a deeper block, at depth 3 say, leaves the section open.
        if (brace_line(*line) == BraceLine::close && depth == 2) in_section = false;
        if (track_depth(*line, depth)) continue;
        const auto& tokens = tokenizer.split(*line);
        if (tokens.size() == 1 && depth == 1) {
            // A single token at depth 1 is the title of the block that follows; pairs at depth 2
            // count only after such a title.
            in_section = true;
            in_bindings = to_lower_full(tokens[0]) == "bindings";
        } else if (tokens.size() == 2 && depth == 2 && in_section) {
            // An "<unbound>" key is not stored, so a binding already in the map from an earlier
            // file stays.
            if (!in_bindings) out.set(tokens[0], tokens[1]);
            else if (tokens[1] != "<unbound>") out.set_bind(tokens[0], tokens[1]);
        }
    }
}

void parse_video_text(std::string_view text, SettingMap& settings) {
    SettingWriter out(settings);
    QuotedTokenizer tokenizer;
    int depth = 0;
    ContentLines lines(text);
    while (const auto line = lines.next()) {
        // track_depth has to see each line first, since braces outside depth 1 also move the
        // count. Pairs in nested blocks are passed over.
        if (track_depth(*line, depth) || depth != 1) continue;
        const auto& tokens = tokenizer.split(*line);
        if (tokens.size() == 2) out.set(tokens[0], tokens[1]);
    }
}

}  // namespace vh::cs2
