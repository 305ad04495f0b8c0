/*
 * Turns the JSON text of the emulated registry into a Tree of nested keys and back. parse_store
 * pulls one key path at a time from the reader, makes its node and fills it through read_value;
 * store_text walks the tree depth first and writes a line for each key that its children do not
 * already imply. Both directions share type_names, so the type names written are the ones read.
 * Malformed input ends in BadStore, so a caller gets a whole tree or none.
 */
#include "platform/linux/registry_store_text.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

#include "json/parse.hpp"
#include "json/reader.hpp"
#include "json/writer.hpp"
#include "platform/registry_fallback.hpp"

namespace vh::platform::registry {

// Names that differ only in what lower folds are equivalent, as neither sorts before the other. A
// name that is the beginning of another sorts first.
bool NameLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lower(x) < lower(y); });
}

const Node* Node::child(std::string_view wanted) const {
    auto it = children.find(wanted);
    return it == children.end() ? nullptr : &it->second;
}

// An existing child keeps the spelling it was first added with; wanted becomes the stored name
// only for a new one.
Node& Node::child_or_add(std::string_view wanted) {
    auto it = children.find(wanted);
    if (it == children.end()) it = children.emplace(std::string(wanted), Node{}).first;
    return it->second;
}

const NamedValue* Node::value(std::string_view wanted) const {
    for (const NamedValue& v : values)
        if (same_name(v.name, wanted)) return &v;
    return nullptr;
}

// The cast takes back only the const added by as_const, so both overloads share one search.
NamedValue* Node::value(std::string_view wanted) { return const_cast<NamedValue*>(std::as_const(*this).value(wanted)); }

// A path without names gives the hive's root; the first missing name on the way gives null.
const Node* Tree::find(Hive hive, std::string_view path) const {
    const Node* node = hive == Hive::current_user ? &current_user : &local_machine;
    for (std::string_view name : split_key_path(path)) {
        node = node->child(name);
        if (!node) return nullptr;
    }
    return node;
}

Node* Tree::find(Hive hive, std::string_view path) { return const_cast<Node*>(std::as_const(*this).find(hive, path)); }

// Creates each missing key along the path and does not check the depth, so callers test too_deep
// before they add keys here.
Node& Tree::make(Hive hive, std::string_view path) {
    Node* node = hive == Hive::current_user ? &current_user : &local_machine;
    for (std::string_view name : split_key_path(path)) node = &node->child_or_add(name);
    return *node;
}

// Counts names, not characters; empty names between backslashes do not count.
bool too_deep(std::string_view path) { return split_key_path(path).size() > max_key_depth; }

namespace {

using Kind = json::TextReader::Kind;

struct TypeName {
    ValueType type;
    std::string_view name;
};
constexpr TypeName type_names[] = {
    {ValueType::sz, "REG_SZ"},
    {ValueType::expand_sz, "REG_EXPAND_SZ"},
    {ValueType::multi_sz, "REG_MULTI_SZ"},
    {ValueType::dword, "REG_DWORD"},
    {ValueType::dword_big_endian, "REG_DWORD_BIG_ENDIAN"},
    {ValueType::qword, "REG_QWORD"},
    {ValueType::binary, "REG_BINARY"},
};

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

std::string string_of(json::TextReader& reader) {
    if (reader.peek() != Kind::string) throw BadStore{};
    return reader.leaf().as_string();
}

// Matched exactly, unlike the hive names, which go through same_name.
ValueType type_of(json::TextReader& reader) {
    const std::string name = string_of(reader);
    auto known =
        std::find_if(std::begin(type_names), std::end(type_names), [&](const TypeName& t) { return t.name == name; });
    if (known == std::end(type_names)) throw BadStore{};
    return known->type;
}

// The bound is checked before the value is returned, so the casts to 32 bits in data_of cut
// nothing off.
std::uint64_t number_of(json::TextReader& reader, std::uint64_t max) {
    if (reader.peek() != Kind::number) throw BadStore{};
    const json::Value n = reader.leaf();
    if (!n.is_unsigned() || n.as_unsigned() > max) throw BadStore{};
    return n.as_unsigned();
}

// The data of a value of `type`, read straight into its kind.
Value data_of(ValueType type, json::TextReader& reader) {
    switch (type) {
        case ValueType::sz:
            return Value::text(string_of(reader));
        case ValueType::expand_sz:
            return Value::expand_text(string_of(reader));
        case ValueType::multi_sz: {
            if (reader.peek() != Kind::array) throw BadStore{};
            MultiString parts;
            reader.begin_array();
            while (reader.next_element()) parts.add(string_of(reader));
            return Value::multi_text(std::move(parts));
        }
        case ValueType::dword:
            return Value::dword(std::uint32_t(number_of(reader, 0xFFFFFFFFu)));
        case ValueType::dword_big_endian:
            return Value::dword_big_endian(std::uint32_t(number_of(reader, 0xFFFFFFFFu)));
        case ValueType::qword:
            return Value::qword(number_of(reader, UINT64_MAX));
        case ValueType::binary: {
            const std::string hex = string_of(reader);
            // An even length keeps hex[i + 1] in range below. Each pair is one byte, high digit
            // first: "0aFF" gives 10 and 255, and empty text gives no bytes.
            if (hex.size() % 2) throw BadStore{};
            std::vector<std::uint8_t> bytes;
            bytes.reserve(hex.size() / 2);
            for (std::size_t i = 0; i < hex.size(); i += 2)
                bytes.push_back(std::uint8_t(hex_digit(hex[i]) * 16 + hex_digit(hex[i + 1])));
            return Value::binary(std::move(bytes));
        }
    }
    throw BadStore{};
}

// {"type": ..., "data": ...}, other members ignored. Data that comes before
// its type is held as a document until the type is known.
Value read_value(json::TextReader& reader) {
    if (reader.peek() != Kind::object) throw BadStore{};
    reader.begin_object();
    std::optional<ValueType> type;
    std::optional<Value> data;
    std::optional<json::Value> early_data;
    std::string member;
    while (reader.next_member(member)) {
        if (member == "type") {
            // A repeated "type" or "data" is refused, while a value name repeated within a key
            // replaces the earlier value.
            if (type) throw BadStore{};
            type = type_of(reader);
        } else if (member == "data") {
            if (data || early_data) throw BadStore{};
            if (type) data = data_of(*type, reader);
            else early_data = reader.value();
        } else {
            reader.skip();
        }
    }
    if (!type || (!data && !early_data)) throw BadStore{};
    if (data) return std::move(*data);
    // Early data is written out as JSON and read again, so it passes the same checks in data_of as
    // data that follows its type.
    json::Writer again;
    again.value(*early_data);
    json::TextReader reread(again.text());
    return data_of(*type, reread);
}

// Where each value of the tree being read sits, so a value named twice is
// replaced in place without searching its key.
struct ValueSlot {
    // Identifies the key by its address, so nodes must stay where they are while later keys are
    // added to the tree.
    const Node* key;
    std::string folded_name;
    bool operator==(const ValueSlot&) const = default;
};
struct ValueSlotHash {
    std::size_t operator()(const ValueSlot& s) const {
        return std::hash<const void*>{}(s.key) ^ (std::hash<std::string>{}(s.folded_name) * 31);
    }
};

// Uses the same lower as NameLess, so spellings that it makes equal share one slot.
std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = NameLess::lower(c);
    return out;
}

void write_value(json::Writer& w, const Value& value) {
    w.begin_object();
    w.key("type");
    for (const TypeName& t : type_names)
        if (t.type == value.type()) w.string(t.name);
    w.key("data");
    // The branch follows how the data is held, not its registry type: the number types all arrive
    // as 64-bit values, and the name written above tells them apart on reading. The last branch
    // takes the bytes.
    std::visit(
        [&](const auto& data) {
            using T = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<T, std::string>) {
                w.string(data);
            } else if constexpr (std::is_same_v<T, MultiString>) {
                w.begin_array();
                for (std::size_t i = 0; i < data.size(); ++i) w.string(data[i]);
                w.end_array();
            } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                w.number(data);
            } else {
                static constexpr char digits[] = "0123456789abcdef";
                std::string hex;
                hex.reserve(data.size() * 2);
                for (std::uint8_t b : data) {
                    // The high half comes first, as data_of expects: byte 175 is 10 and 15,
                    // written "af".
                    hex += digits[b >> 4];
                    hex += digits[b & 15];
                }
                w.string(hex);
            }
        },
        value.data());
    w.end_object();
}

void write_keys(std::string& out, const Node& node, const std::string& path, bool is_root) {
    // A key gets a line if it has values, or if it is an empty leaf that would otherwise be lost.
    // A key with children but no values is implied by their paths, and a root without values is
    // not listed.
    if (!node.values.empty() || (!is_root && node.children.empty())) {
        json::Writer line;
        line.string(path);
        // The text starts as "{", one character long, so only the first line goes without a comma.
        out += out.size() > 1 ? ",\n" : "\n";
        out += line.take();
        out += ": ";
        json::Writer values;
        values.begin_object();
        for (const NamedValue& v : node.values) {
            values.key(v.name);
            write_value(values, v.value);
        }
        values.end_object();
        out += values.take();
    }
    // The recursion goes as deep as the tree, which is why key depth is limited when keys are
    // made.
    for (const auto& [name, child] : node.children) write_keys(out, child, path + "\\" + name, false);
}

}  // namespace

Tree parse_store(std::string_view text) {
    Tree tree;
    std::unordered_map<ValueSlot, std::size_t, ValueSlotHash> slots;
    try {
        json::TextReader reader(text);
        if (reader.peek() != Kind::object) throw BadStore{};
        reader.begin_object();
        std::string full_path, name;
        while (reader.next_member(full_path)) {
            // Without a backslash the whole text names the hive and the path is empty, so the
            // values go to the root.
            std::size_t cut = full_path.find('\\');
            std::optional<Hive> hive = hive_named(std::string_view(full_path).substr(0, cut));
            if (!hive || reader.peek() != Kind::object) throw BadStore{};
            std::string_view path = cut == std::string::npos ? "" : std::string_view(full_path).substr(cut + 1);
            if (too_deep(path)) throw BadStore{};
            // A key listed twice, or once under "HKCU" and once under the long name, reaches the
            // same node and its values are merged.
            Node& key = tree.make(*hive, path);
            reader.begin_object();
            while (reader.next_member(name)) {
                Value parsed = read_value(reader);
                // The size before the push is the index the new value will take. With "A", "B",
                // "A" in one key, the third finds slot 0 and replaces the data there, so order and
                // first spelling are kept. The indices hold because values are only appended while
                // reading.
                auto [slot, added] = slots.try_emplace(ValueSlot{&key, folded(name)}, key.values.size());
                if (added) key.values.push_back({name, std::move(parsed)});
                else key.values[slot->second].value = std::move(parsed);
            }
        }
        reader.end();
    } catch (const json::ParseError&) {
        // Callers need to catch only BadStore, whether the JSON or its meaning is wrong.
        throw BadStore{};
    }
    return tree;
}

// The hives are written in a fixed order under their long names, even if read as "HKCU" or "HKLM".
// An empty tree gives an object without members, which parse_store reads back as an empty tree.
std::string store_text(const Tree& tree) {
    std::string out = "{";
    write_keys(out, tree.current_user, "HKEY_CURRENT_USER", true);
    write_keys(out, tree.local_machine, "HKEY_LOCAL_MACHINE", true);
    out += "\n}\n";
    return out;
}

}  // namespace vh::platform::registry
