// HKCU Software\Valve\Steam on Linux: Steam keeps its registry in a text file
// of nested quoted names ("Registry" > "HKCU" > "Software" > ...).
#include <charconv>
#include <memory>

#include "platform/env.hpp"
#include "platform/files.hpp"
#include "platform/registry_fallback.hpp"

namespace vh::platform::registry {
namespace {

struct Block {
    std::string name;
    std::vector<std::pair<std::string, std::string>> pairs;
    std::vector<std::unique_ptr<Block>> blocks;

    const Block* child(std::string_view wanted) const {
        for (const auto& b : blocks)
            if (same_name(b->name, wanted)) return b.get();
        return nullptr;
    }
};

enum class TokenKind { text, open, close, end };

struct Token {
    TokenKind kind;
    std::string text;
};

class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    Token next() {
        skip_blank_and_comments();
        if (pos_ >= text_.size()) return {TokenKind::end, {}};
        char c = text_[pos_];
        if (c == '{') return ++pos_, Token{TokenKind::open, {}};
        if (c == '}') return ++pos_, Token{TokenKind::close, {}};
        if (c == '"') return {TokenKind::text, quoted()};
        std::size_t start = pos_;
        while (pos_ < text_.size() && !is_blank(text_[pos_]) && text_[pos_] != '{' && text_[pos_] != '}' &&
               text_[pos_] != '"')
            ++pos_;
        return {TokenKind::text, std::string(text_.substr(start, pos_ - start))};
    }

private:
    static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    void skip_blank_and_comments() {
        for (;;) {
            while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
            if (text_.substr(pos_, 2) != "//") return;
            while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        }
    }

    // A quoted run; Steam escapes backslash, quote, tab and line feed.
    std::string quoted() {
        std::string out;
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            if (c == '\\' && pos_ < text_.size()) {
                char e = text_[pos_++];
                out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
            } else {
                out += c;
            }
        }
        if (pos_ < text_.size()) ++pos_;
        return out;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Fills `block` until its closing brace or the end of the text.
void read_block(Lexer& lexer, Block& block, int depth) {
    std::optional<std::string> name;
    for (Token t = lexer.next(); t.kind != TokenKind::end; t = lexer.next()) {
        if (t.kind == TokenKind::close) return;
        if (t.kind == TokenKind::open) {
            auto child = std::make_unique<Block>();
            child->name = name.value_or("");
            name.reset();
            // Deeper nesting than any real file is read flat rather than recursed into.
            if (depth < 64) read_block(lexer, *child, depth + 1);
            block.blocks.push_back(std::move(child));
        } else if (name) {
            block.pairs.emplace_back(std::move(*name), std::move(t.text));
            name.reset();
        } else {
            name = std::move(t.text);
        }
    }
}

Value typed_value(const std::string& text) {
    std::uint32_t number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return Value::dword(number);
    return Value::text(text);
}

bool under_steam_key(const std::vector<std::string_view>& names) {
    return names.size() >= 3 && same_name(names[0], "Software") && same_name(names[1], "Valve") &&
           same_name(names[2], "Steam");
}

}  // namespace

std::optional<FallbackKey> steam_registry_key(std::string_view vdf_text, std::string_view path) {
    std::vector<std::string_view> names = split_key_path(path);
    if (!under_steam_key(names)) return std::nullopt;

    Block root;
    Lexer lexer(vdf_text);
    read_block(lexer, root, 0);

    const Block* hkcu = root.child("Registry");
    hkcu = hkcu ? hkcu->child("HKCU") : nullptr;
    const Block* key = hkcu;
    for (std::string_view name : names) {
        if (!key) return std::nullopt;
        key = key->child(name);
    }
    if (!key) return std::nullopt;

    FallbackKey out;
    for (const auto& [name, text] : key->pairs) out.values.push_back({name, typed_value(text)});
    for (const auto& b : key->blocks) out.subkeys.push_back(b->name);
    return out;
}

std::optional<FallbackKey> steam_fallback_key(std::string_view path) {
    if (!under_steam_key(split_key_path(path))) return std::nullopt;
    Lookup home = env_var("HOME");
    if (!home.ok()) return std::nullopt;
    std::optional<std::string> text = read_text_file(join_path(join_path(home.value, ".steam"), "registry.vdf"));
    if (!text) return std::nullopt;
    return steam_registry_key(*text, path);
}

}  // namespace vh::platform::registry
