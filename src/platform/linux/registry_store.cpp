#include "platform/linux/registry_store.hpp"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "json/parse.hpp"
#include "json/writer.hpp"
#include "platform/files.hpp"

namespace vh::platform::registry {
namespace {

struct Node {
    std::string name;
    std::vector<NamedValue> values;
    std::vector<Node> children;  // ordered by name, ignoring ASCII case

    static std::string folded(std::string_view s) {
        std::string out(s);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        return out;
    }

    Node* child(std::string_view wanted) {
        for (Node& c : children)
            if (same_name(c.name, wanted)) return &c;
        return nullptr;
    }

    Node& child_or_add(std::string_view wanted) {
        if (Node* c = child(wanted)) return *c;
        std::string key = folded(wanted);
        auto at = std::lower_bound(children.begin(), children.end(), key,
                                   [](const Node& n, const std::string& k) { return folded(n.name) < k; });
        return *children.insert(at, Node{std::string(wanted), {}, {}});
    }

    NamedValue* value(std::string_view wanted) {
        for (NamedValue& v : values)
            if (same_name(v.name, wanted)) return &v;
        return nullptr;
    }
};

struct Tree {
    Node current_user{"HKEY_CURRENT_USER", {}, {}};
    Node local_machine{"HKEY_LOCAL_MACHINE", {}, {}};

    Node& root(Hive hive) { return hive == Hive::current_user ? current_user : local_machine; }

    Node* find(Hive hive, std::string_view path) {
        Node* node = &root(hive);
        for (std::string_view name : split_key_path(path)) {
            node = node->child(name);
            if (!node) return nullptr;
        }
        return node;
    }

    Node& make(Hive hive, std::string_view path) {
        Node* node = &root(hive);
        for (std::string_view name : split_key_path(path)) node = &node->child_or_add(name);
        return *node;
    }
};

struct TypeName {
    ValueType type;
    std::string_view name;
};
constexpr TypeName type_names[] = {
    {ValueType::sz, "REG_SZ"},       {ValueType::expand_sz, "REG_EXPAND_SZ"},
    {ValueType::multi_sz, "REG_MULTI_SZ"}, {ValueType::dword, "REG_DWORD"},
    {ValueType::dword_big_endian, "REG_DWORD_BIG_ENDIAN"}, {ValueType::qword, "REG_QWORD"},
    {ValueType::binary, "REG_BINARY"},
};

class BadStore {};

// Keys nest at most this deep, as in the registry of Windows. The store's
// reader and writer walk the tree recursively, so a deeper file is corrupt.
constexpr std::size_t max_key_depth = 512;

bool too_deep(std::string_view path) { return split_key_path(path).size() > max_key_depth; }

std::optional<Hive> hive_named(std::string_view name) {
    if (same_name(name, "HKEY_CURRENT_USER") || same_name(name, "HKCU")) return Hive::current_user;
    if (same_name(name, "HKEY_LOCAL_MACHINE") || same_name(name, "HKLM")) return Hive::local_machine;
    return std::nullopt;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw BadStore{};
}

Value parse_value(const json::Value& v) {
    const json::Value* type = v.find("type");
    const json::Value* data = v.find("data");
    if (!type || !type->is_string() || !data) throw BadStore{};
    auto known = std::find_if(std::begin(type_names), std::end(type_names),
                              [&](const TypeName& t) { return t.name == type->as_string(); });
    if (known == std::end(type_names)) throw BadStore{};
    switch (known->type) {
    case ValueType::sz:
    case ValueType::expand_sz:
        if (!data->is_string()) throw BadStore{};
        return known->type == ValueType::sz ? Value::text(data->as_string()) : Value::expand_text(data->as_string());
    case ValueType::multi_sz: {
        if (!data->is_array()) throw BadStore{};
        std::vector<std::string> parts;
        for (const json::Value& p : data->as_array()) {
            if (!p.is_string()) throw BadStore{};
            parts.push_back(p.as_string());
        }
        return Value::multi_text(std::move(parts));
    }
    case ValueType::dword:
    case ValueType::dword_big_endian:
        if (!data->is_unsigned() || data->as_unsigned() > 0xFFFFFFFFu) throw BadStore{};
        return known->type == ValueType::dword ? Value::dword(std::uint32_t(data->as_unsigned()))
                                               : Value::dword_big_endian(std::uint32_t(data->as_unsigned()));
    case ValueType::qword:
        if (!data->is_unsigned()) throw BadStore{};
        return Value::qword(data->as_unsigned());
    case ValueType::binary: {
        if (!data->is_string() || data->as_string().size() % 2) throw BadStore{};
        const std::string& hex = data->as_string();
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 0; i < hex.size(); i += 2)
            bytes.push_back(std::uint8_t(hex_digit(hex[i]) * 16 + hex_digit(hex[i + 1])));
        return Value::binary(std::move(bytes));
    }
    }
    throw BadStore{};
}

Tree parse_store(std::string_view text) {
    Tree tree;
    json::Value doc;
    try {
        doc = json::parse(text);
    } catch (const json::ParseError&) {
        throw BadStore{};
    }
    if (!doc.is_object()) throw BadStore{};
    for (const auto& [full_path, values] : doc.as_object()) {
        std::size_t cut = full_path.find('\\');
        std::optional<Hive> hive = hive_named(std::string_view(full_path).substr(0, cut));
        if (!hive || !values.is_object()) throw BadStore{};
        std::string_view path = cut == std::string::npos ? "" : std::string_view(full_path).substr(cut + 1);
        if (too_deep(path)) throw BadStore{};
        Node& key = tree.make(*hive, path);
        for (const auto& [name, value] : values.as_object()) {
            Value parsed = parse_value(value);
            if (NamedValue* existing = key.value(name)) existing->value = std::move(parsed);
            else key.values.push_back({name, std::move(parsed)});
        }
    }
    return tree;
}

void write_value(json::Writer& w, const Value& value) {
    w.begin_object();
    w.key("type");
    for (const TypeName& t : type_names)
        if (t.type == value.type()) w.string(t.name);
    w.key("data");
    std::visit(
        [&](const auto& data) {
            using T = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<T, std::string>) {
                w.string(data);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                w.begin_array();
                for (const std::string& s : data) w.string(s);
                w.end_array();
            } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                w.number(data);
            } else {
                static constexpr char digits[] = "0123456789abcdef";
                std::string hex;
                for (std::uint8_t b : data) {
                    hex += digits[b >> 4];
                    hex += digits[b & 15];
                }
                w.string(hex);
            }
        },
        value.data());
    w.end_object();
}

// Writes every key that holds values or has no subkeys; the others are implied.
void write_keys(json::Writer& w, const Node& node, const std::string& path, bool is_root) {
    if (!node.values.empty() || (!is_root && node.children.empty())) {
        w.key(path);
        w.begin_object();
        for (const NamedValue& v : node.values) {
            w.key(v.name);
            write_value(w, v.value);
        }
        w.end_object();
    }
    for (const Node& c : node.children) write_keys(w, c, path + "\\" + c.name, false);
}

std::string store_text(const Tree& tree) {
    json::Writer w(json::Writer::Style::pretty);
    w.begin_object();
    write_keys(w, tree.current_user, tree.current_user.name, true);
    write_keys(w, tree.local_machine, tree.local_machine.name, true);
    w.end_object();
    return w.take() + "\n";
}

class EmulatedRegistry : public Registry {
public:
    EmulatedRegistry(StorePath store_path, Fallback fallback)
        : store_path_(std::move(store_path)), fallback_(std::move(fallback)) {}

protected:
    Status find_key(Hive hive, std::string_view path) override {
        std::lock_guard lock(mutex_);
        if (read_view().find(hive, path) || fallback(hive, path)) return {};
        return {file_not_found};
    }

    Status make_key(Hive hive, std::string_view path) override {
        if (too_deep(path)) return {invalid_parameter};
        return change([&](Tree& tree) {
            tree.make(hive, path);
            return Status{};
        });
    }

    std::optional<Value> get_value(Hive hive, std::string_view path, std::string_view name) override {
        std::lock_guard lock(mutex_);
        Tree tree = read_view();
        if (Node* key = tree.find(hive, path))
            if (NamedValue* v = key->value(name)) return v->value;
        if (auto extra = fallback(hive, path))
            for (NamedValue& v : extra->values)
                if (same_name(v.name, name)) return std::move(v.value);
        return std::nullopt;
    }

    std::vector<std::string> get_subkey_names(Hive hive, std::string_view path) override {
        std::lock_guard lock(mutex_);
        Tree tree = read_view();
        Node merged;
        if (Node* key = tree.find(hive, path))
            for (const Node& c : key->children) merged.child_or_add(c.name);
        if (auto extra = fallback(hive, path))
            for (const std::string& name : extra->subkeys) merged.child_or_add(name);
        std::vector<std::string> names;
        for (const Node& c : merged.children) names.push_back(c.name);
        return names;
    }

    std::vector<NamedValue> get_values(Hive hive, std::string_view path) override {
        std::lock_guard lock(mutex_);
        Tree tree = read_view();
        Node merged;
        if (Node* key = tree.find(hive, path)) merged.values = key->values;
        if (auto extra = fallback(hive, path))
            for (NamedValue& v : extra->values)
                if (!merged.value(v.name)) merged.values.push_back(std::move(v));
        return merged.values;
    }

    Status set_value(Hive hive, std::string_view path, std::string_view name, const Value& value) override {
        return change([&](Tree& tree) {
            Node* key = tree.find(hive, path);
            // A key shown only by the fallback becomes a key of the store.
            if (!key && fallback(hive, path) && !too_deep(path)) key = &tree.make(hive, path);
            if (!key) return Status{file_not_found};
            if (NamedValue* existing = key->value(name)) existing->value = value;
            else key->values.push_back({std::string(name), value});
            return Status{};
        });
    }

    // Values shown only by the fallback cannot be deleted: their source is not ours.
    Status remove_value(Hive hive, std::string_view path, std::string_view name) override {
        return change([&](Tree& tree) {
            Node* key = tree.find(hive, path);
            if (!key) return Status{file_not_found};
            auto at = std::find_if(key->values.begin(), key->values.end(),
                                   [&](const NamedValue& v) { return same_name(v.name, name); });
            if (at == key->values.end()) return Status{file_not_found};
            key->values.erase(at);
            return Status{};
        });
    }

private:
    std::optional<FallbackKey> fallback(Hive hive, std::string_view path) const {
        return fallback_ ? fallback_(hive, path) : std::nullopt;
    }

    struct Loaded {
        Tree tree;
        Status status;  // why the store cannot be changed
        std::string path;
    };

    Loaded load() const {
        Loaded out;
        Lookup where = store_path_();
        if (!where.ok()) return {{}, {path_not_found}, ""};
        out.path = where.value;
        try {
            out.tree = parse_store(read_file(out.path, own_file));
        } catch (const FileError& e) {
            if (e.code != ENOENT) out.status = {access_denied};
        } catch (const BadStore&) {
            out.status = {registry_corrupt};
        }
        return out;
    }

    // What reads see: the store, or nothing when it cannot be read.
    Tree read_view() const {
        Loaded loaded = load();
        return loaded.status.ok() ? std::move(loaded.tree) : Tree{};
    }

    template <class F>
    Status change(F&& apply) {
        std::lock_guard lock(mutex_);
        Loaded loaded = load();
        if (!loaded.status.ok()) return loaded.status;
        Status status = apply(loaded.tree);
        if (!status.ok()) return status;
        return save(loaded.path, loaded.tree);
    }

    // The safe writer replaces the store whole, so a crash leaves the old file.
    static Status save(const std::string& path, const Tree& tree) {
        std::error_code ec;
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        try {
            write_file(path, store_text(tree), own_file_write);
        } catch (const FileError&) {
            return {access_denied};
        }
        return {};
    }

    StorePath store_path_;
    Fallback fallback_;
    std::mutex mutex_;
};

}  // namespace

std::unique_ptr<Registry> make_emulated_registry(StorePath store_path, Fallback fallback) {
    return std::make_unique<EmulatedRegistry>(std::move(store_path), std::move(fallback));
}

Lookup emulated_registry_path() {
    Lookup set = env_var("VARNHOLT_REGISTRY");
    if (set.ok() && !set.value.empty()) return set;
    Lookup data = app_data_dir();
    if (!data.ok()) return data;
    return {join_path(data.value, "emulated-registry.json"), ""};
}

Registry& system_registry() {
    static std::unique_ptr<Registry> registry = make_emulated_registry(emulated_registry_path, fallback_key);
    return *registry;
}

}  // namespace vh::platform::registry
