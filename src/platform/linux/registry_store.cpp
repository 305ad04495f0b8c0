#include "platform/linux/registry_store.hpp"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "json/parse.hpp"
#include "json/reader.hpp"
#include "json/writer.hpp"
#include "platform/files.hpp"
#include "platform/parsed_file.hpp"

namespace vh::platform::registry {
namespace {

// ASCII case-insensitive order, the registry's order of subkeys.
struct NameLess {
    using is_transparent = void;
    static char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
    bool operator()(std::string_view a, std::string_view b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return lower(x) < lower(y); });
    }
};

struct Node {
    std::vector<NamedValue> values;
    std::map<std::string, Node, NameLess> children;  // keyed by the name as first created

    const Node* child(std::string_view wanted) const {
        auto it = children.find(wanted);
        return it == children.end() ? nullptr : &it->second;
    }

    Node& child_or_add(std::string_view wanted) {
        auto it = children.find(wanted);
        if (it == children.end()) it = children.emplace(std::string(wanted), Node{}).first;
        return it->second;
    }

    const NamedValue* value(std::string_view wanted) const {
        for (const NamedValue& v : values)
            if (same_name(v.name, wanted)) return &v;
        return nullptr;
    }
    NamedValue* value(std::string_view wanted) {
        return const_cast<NamedValue*>(std::as_const(*this).value(wanted));
    }
};

struct Tree {
    Node current_user;
    Node local_machine;

    const Node& root(Hive hive) const { return hive == Hive::current_user ? current_user : local_machine; }

    const Node* find(Hive hive, std::string_view path) const {
        const Node* node = &root(hive);
        for (std::string_view name : split_key_path(path)) {
            node = node->child(name);
            if (!node) return nullptr;
        }
        return node;
    }
    Node* find(Hive hive, std::string_view path) { return const_cast<Node*>(std::as_const(*this).find(hive, path)); }

    Node& make(Hive hive, std::string_view path) {
        Node* node = hive == Hive::current_user ? &current_user : &local_machine;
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

// The store holds a few tweaks' values; a file far beyond that is refused.
constexpr std::size_t max_store_bytes = std::size_t(4) << 20;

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

// Where each value of the tree being read sits, so a value named twice is
// replaced in place without searching its key.
struct ValueSlot {
    const Node* key;
    std::string folded_name;
    bool operator==(const ValueSlot&) const = default;
};
struct ValueSlotHash {
    std::size_t operator()(const ValueSlot& s) const {
        return std::hash<const void*>{}(s.key) ^ (std::hash<std::string>{}(s.folded_name) * 31);
    }
};

std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = NameLess::lower(c);
    return out;
}

// One pass over the text: keys and values go straight into the tree, one
// value's small document at a time, so nothing else is kept while reading.
Tree parse_store(std::string_view text) {
    Tree tree;
    std::unordered_map<ValueSlot, std::size_t, ValueSlotHash> slots;
    try {
        json::TextReader reader(text);
        if (reader.peek() != json::TextReader::Kind::object) throw BadStore{};
        reader.begin_object();
        std::string full_path, name;
        while (reader.next_member(full_path)) {
            std::size_t cut = full_path.find('\\');
            std::optional<Hive> hive = hive_named(std::string_view(full_path).substr(0, cut));
            if (!hive || reader.peek() != json::TextReader::Kind::object) throw BadStore{};
            std::string_view path = cut == std::string::npos ? "" : std::string_view(full_path).substr(cut + 1);
            if (too_deep(path)) throw BadStore{};
            Node& key = tree.make(*hive, path);
            reader.begin_object();
            while (reader.next_member(name)) {
                Value parsed = parse_value(reader.value());
                auto [slot, added] = slots.try_emplace(ValueSlot{&key, folded(name)}, key.values.size());
                if (added) key.values.push_back({name, std::move(parsed)});
                else key.values[slot->second].value = std::move(parsed);
            }
        }
        reader.end();
    } catch (const json::ParseError&) {
        throw BadStore{};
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
    for (const auto& [name, child] : node.children) write_keys(w, child, path + "\\" + name, false);
}

std::string store_text(const Tree& tree) {
    json::Writer w(json::Writer::Style::pretty);
    w.begin_object();
    write_keys(w, tree.current_user, "HKEY_CURRENT_USER", true);
    write_keys(w, tree.local_machine, "HKEY_LOCAL_MACHINE", true);
    w.end_object();
    return w.take() + "\n";
}

// The store's file as last read: what reads see and whether it may be changed.
struct Snapshot {
    Tree tree;      // empty when the store cannot be read
    Status status;  // why the store cannot be changed
    std::string path;
};

// A failure of the file system in the store's own words: the Windows code
// where it has one, else the system's text.
Status failure_of(const FileError& e) {
    if (e.code == EACCES || e.code == EPERM) return {access_denied};
    return {registry_io_failed, e.what()};
}

Snapshot load(const std::string& path) {
    Snapshot out;
    out.path = path;
    try {
        out.tree = parse_store(read_file(path, {max_store_bytes, false}));
    } catch (const FileError& e) {
        if (e.code != ENOENT) out.status = {access_denied};
    } catch (const BadStore&) {
        out.status = {registry_corrupt};
    }
    return out;
}

// Reads take the file's parsed form from memory and hold no lock while a
// changed file is parsed; changes take turns, each on the newest form.
class EmulatedRegistry : public Registry {
public:
    EmulatedRegistry(StorePath store_path, Fallback fallback)
        : store_path_(std::move(store_path)), fallback_(std::move(fallback)) {}

protected:
    Status find_key(Hive hive, std::string_view path) override {
        if (snapshot()->tree.find(hive, path) || fallback(hive, path)) return {};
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
        const std::shared_ptr<const Snapshot> store = snapshot();
        if (const Node* key = store->tree.find(hive, path))
            if (const NamedValue* v = key->value(name)) return v->value;
        if (auto extra = fallback(hive, path))
            for (NamedValue& v : extra->values)
                if (same_name(v.name, name)) return std::move(v.value);
        return std::nullopt;
    }

    std::vector<std::string> get_subkey_names(Hive hive, std::string_view path) override {
        const std::shared_ptr<const Snapshot> store = snapshot();
        Node merged;
        if (const Node* key = store->tree.find(hive, path))
            for (const auto& [name, child] : key->children) merged.child_or_add(name);
        if (auto extra = fallback(hive, path))
            for (const std::string& name : extra->subkeys) merged.child_or_add(name);
        std::vector<std::string> names;
        for (const auto& [name, child] : merged.children) names.push_back(name);
        return names;
    }

    std::vector<NamedValue> get_values(Hive hive, std::string_view path) override {
        const std::shared_ptr<const Snapshot> store = snapshot();
        Node merged;
        if (const Node* key = store->tree.find(hive, path)) merged.values = key->values;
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

    std::shared_ptr<const Snapshot> snapshot() {
        Lookup where = store_path_();
        if (!where.ok()) return std::make_shared<const Snapshot>(Snapshot{{}, {path_not_found}, ""});
        return store_.get(where.value, false, load);
    }

    template <class F>
    Status change(F&& apply) {
        std::lock_guard turn(change_turns_);
        const std::shared_ptr<const Snapshot> store = snapshot();
        if (!store->status.ok()) return store->status;
        Tree tree = store->tree;
        Status status = apply(tree);
        if (!status.ok()) return status;
        return save(store->path, tree);
    }

    // The safe writer replaces the store whole, so a crash leaves the old file.
    static Status save(const std::string& path, const Tree& tree) {
        std::error_code ec;
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        try {
            write_file(path, store_text(tree), own_file_write);
        } catch (const FileError& e) {
            return failure_of(e);
        }
        return {};
    }

    StorePath store_path_;
    Fallback fallback_;
    ParsedFile<Snapshot> store_;
    std::mutex change_turns_;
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
