// HKCU Software\Valve\Steam on Linux: Steam keeps its registry in a text file
// of nested quoted names ("Registry" > "HKCU" > "Software" > ...).
#include <charconv>
#include <memory>
#include <optional>
#include <vector>

#include "platform/env.hpp"
#include "platform/files/files.hpp"
#include "platform/files/parsed_file.hpp"
#include "platform/registry_fallback.hpp"
#include "platform/steam_root.hpp"

namespace vh::platform::registry {
namespace {

// A real registry.vdf is a few kilobytes; one far beyond that is not read.
constexpr std::size_t max_registry_bytes = std::size_t(2) << 20;

struct Block {
    std::string name;
    std::vector<std::pair<std::string, std::string>> pairs;
    std::vector<Block> blocks;

    const Block* child(std::string_view wanted) const {
        for (const Block& b : blocks)
            if (same_name(b.name, wanted)) return &b;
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

Value typed_value(const std::string& text) {
    std::uint32_t number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return Value::dword(number);
    return Value::text(text);
}

// The names a block must carry at each depth to lead to the Steam key; blocks
// off that way are skipped, as are blocks nested deeper than any real file.
constexpr std::string_view steam_way[] = {"Registry", "HKCU", "Software", "Valve", "Steam"};
constexpr std::size_t max_depth = 64;

// One pass without recursion: kept blocks form the tree, skipped ones only
// count their depth, so no text costs more than its own size.
Block read_registry(std::string_view text) {
    Block root;
    std::vector<Block*> open{&root};  // the kept blocks from the root down
    std::size_t skipped = 0;  // open blocks below the last kept one
    std::optional<std::string> name;
    Lexer lexer(text);
    for (Token t = lexer.next(); t.kind != TokenKind::end; t = lexer.next()) {
        if (t.kind == TokenKind::close) {
            if (skipped) --skipped;
            else if (open.size() > 1) open.pop_back();
            else break;  // the root closed: the rest is not the registry's
            name.reset();
        } else if (t.kind == TokenKind::open) {
            const std::size_t depth = open.size() - 1;
            std::string block_name = name.value_or("");
            name.reset();
            const bool on_the_way = depth >= std::size(steam_way) || same_name(block_name, steam_way[depth]);
            if (skipped || !on_the_way || depth >= max_depth) {
                ++skipped;
                continue;
            }
            open.back()->blocks.push_back(Block{std::move(block_name), {}, {}});
            open.push_back(&open.back()->blocks.back());
        } else if (name) {
            if (!skipped) open.back()->pairs.emplace_back(std::move(*name), std::move(t.text));
            name.reset();
        } else {
            name = std::move(t.text);
        }
    }
    return root;
}

// The key at `names` below HKCU, or nothing.
std::optional<FallbackKey> key_at(const Block& root, const std::vector<std::string_view>& names) {
    const Block* key = root.child("Registry");
    key = key ? key->child("HKCU") : nullptr;
    for (std::string_view name : names) {
        if (!key) return std::nullopt;
        key = key->child(name);
    }
    if (!key) return std::nullopt;

    FallbackKey out;
    for (const auto& [name, text] : key->pairs) out.values.push_back({name, typed_value(text)});
    for (const Block& b : key->blocks) out.subkeys.push_back(b.name);
    return out;
}

bool under_steam_key(const std::vector<std::string_view>& names) {
    return names.size() >= 3 && same_name(names[0], "Software") && same_name(names[1], "Valve") &&
           same_name(names[2], "Steam");
}

}  // namespace

std::optional<FallbackKey> steam_registry_key(std::string_view vdf_text, std::string_view path) {
    std::vector<std::string_view> names = split_key_path(path);
    if (!under_steam_key(names)) return std::nullopt;
    return key_at(read_registry(vdf_text), names);
}

std::optional<FallbackKey> steam_fallback_key(std::string_view path) {
    std::vector<std::string_view> names = split_key_path(path);
    if (!under_steam_key(names)) return std::nullopt;
    // Kept in the ".steam" folder of the install detection finds (Flatpak and
    // Snap have their own), else in the native one.
    const std::optional<SteamInstall> install = find_steam_install(steam_install_candidates());
    std::string dot_steam;
    if (install) {
        dot_steam = install->dot_steam;
    } else {
        Lookup home = env_var("HOME");
        if (!home.ok()) return std::nullopt;
        dot_steam = join_path(home.value, ".steam");
    }
    // Steam rewrites the file while it runs; it is read again only when it changed.
    static ParsedFile<Block> cache;
    const std::string file = join_path(dot_steam, "registry.vdf");
    const std::shared_ptr<const Block> root = cache.get(file, true, [](const std::string& at) {
        std::optional<std::string> text = read_text_file(at, {max_registry_bytes, true});
        return text ? read_registry(*text) : Block{};
    });
    return key_at(*root, names);
}

}  // namespace vh::platform::registry
