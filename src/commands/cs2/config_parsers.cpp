#include "commands/cs2/config_parsers.hpp"

#include "commands/cs2/quoted_tokens.hpp"
#include "commands/cs2/text_lines.hpp"
#include "commands/cs2/unicode_case.hpp"

namespace vh::cs2 {

namespace {

constexpr std::string_view bind_prefix = "bind_";

std::string bind_name(std::string_view key) {
    std::string name = to_lower_full(key);
    name.insert(0, bind_prefix);
    return name;
}

}  // namespace

SettingMap parse_cfg_text(std::string_view text) {
    SettingMap settings;
    ContentLines lines(text);
    while (auto line = lines.next()) {
        // Quotes do not protect a "//": the game itself ends the line there.
        if (const std::size_t comment = line->find("//"); comment != std::string_view::npos)
            line = trim_unicode_space(line->substr(0, comment));
        std::vector<std::string> tokens = split_quoted_tokens(*line);
        if (tokens.size() == 1) {
            settings.insert_or_assign(to_lower_full(tokens[0]), "1");
        } else if (tokens.size() == 2) {
            settings.insert_or_assign(to_lower_full(tokens[0]), std::move(tokens[1]));
        } else if (tokens.size() == 3 && equals_ignore_ascii_case(tokens[0], "bind")) {
            settings.insert_or_assign(bind_name(tokens[1]), std::move(tokens[2]));
        }
    }
    return settings;
}

SettingMap parse_vcfg_text(std::string_view text) {
    SettingMap settings;
    int depth = 0;
    bool in_section = false;
    bool in_bindings = false;
    ContentLines lines(text);
    while (const auto line = lines.next()) {
        switch (brace_line(*line)) {
            case BraceLine::open:
                ++depth;
                continue;
            case BraceLine::close:
                if (depth == 2) in_section = false;
                --depth;
                continue;
            case BraceLine::none:
                break;
        }
        std::vector<std::string> tokens = split_quoted_tokens(*line);
        if (tokens.size() == 1 && depth == 1) {
            in_section = true;
            in_bindings = to_lower_full(tokens[0]) == "bindings";
        } else if (tokens.size() == 2 && depth == 2 && in_section) {
            if (!in_bindings) settings.insert_or_assign(to_lower_full(tokens[0]), std::move(tokens[1]));
            else if (tokens[1] != "<unbound>") settings.insert_or_assign(bind_name(tokens[0]), std::move(tokens[1]));
        }
    }
    return settings;
}

SettingMap parse_video_text(std::string_view text) {
    SettingMap settings;
    int depth = 0;
    ContentLines lines(text);
    while (const auto line = lines.next()) {
        switch (brace_line(*line)) {
            case BraceLine::open:
                ++depth;
                continue;
            case BraceLine::close:
                --depth;
                continue;
            case BraceLine::none:
                break;
        }
        if (depth != 1) continue;
        std::vector<std::string> tokens = split_quoted_tokens(*line);
        if (tokens.size() == 2) settings.insert_or_assign(to_lower_full(tokens[0]), std::move(tokens[1]));
    }
    return settings;
}

}  // namespace vh::cs2
