#pragma once
// The emulated registry's keys and values in memory, and the JSON text of its
// file (see registry_store.hpp for the layout).

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.hpp"

namespace vh::platform::registry {

// ASCII case-insensitive order, the registry's order of subkeys.
struct NameLess {
    using is_transparent = void;
    static char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
    bool operator()(std::string_view a, std::string_view b) const;
};

struct Node {
    std::vector<NamedValue> values;
    std::map<std::string, Node, NameLess> children;  // keyed by the name as first created

    const Node* child(std::string_view wanted) const;
    Node& child_or_add(std::string_view wanted);
    const NamedValue* value(std::string_view wanted) const;
    NamedValue* value(std::string_view wanted);
};

struct Tree {
    Node current_user;
    Node local_machine;

    const Node* find(Hive hive, std::string_view path) const;
    Node* find(Hive hive, std::string_view path);
    Node& make(Hive hive, std::string_view path);
};

// The store holds a few tweaks' values; a file far beyond that is refused, and
// no change may make the file larger than this.
inline constexpr std::size_t max_store_bytes = std::size_t(4) << 20;

// Keys nest at most this deep, as in the registry of Windows. The store's
// reader and writer walk the tree recursively, so a deeper file is corrupt.
inline constexpr std::size_t max_key_depth = 512;

bool too_deep(std::string_view path);

// Thrown for a text that is no store of ours.
class BadStore {};

// One pass over the text, values going straight into the tree. Throws BadStore.
Tree parse_store(std::string_view text);

// One line per key that holds values or has no subkeys (the others are
// implied), each key's values compact on its line.
std::string store_text(const Tree& tree);

}  // namespace vh::platform::registry
