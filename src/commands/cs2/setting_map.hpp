#pragma once
// Setting name to value text, as the configuration readers collect them from
// a thousand lines or so: every name and value lives in one text, an
// open-addressed index finds a name, and names keep the order they were first
// set in. No setting costs an allocation of its own.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/writer.hpp"

namespace vh::cs2 {

class SettingMap {
    struct Entry {
        std::uint32_t name_at, name_size, value_at, value_size, hash;
    };

public:
    using value_type = std::pair<std::string_view, std::string_view>;

    class const_iterator {
    public:
        using value_type = SettingMap::value_type;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        const_iterator(const SettingMap* map, const Entry* at) : map_(map), at_(at) {}
        value_type operator*() const { return {map_->name_of(*at_), map_->value_of(*at_)}; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        const SettingMap* map_ = nullptr;
        const Entry* at_ = nullptr;
    };
    using iterator = const_iterator;

    SettingMap() = default;
    SettingMap(std::initializer_list<value_type> settings);

    // Room for `settings` names and `text_bytes` bytes of names and values.
    void reserve(std::size_t settings, std::size_t text_bytes);

    // A new name goes last; a name already present keeps its place and takes the value.
    void set(std::string_view name, std::string_view value);

    std::optional<std::string_view> find(std::string_view name) const;
    // Throws std::out_of_range for a name that is not set.
    std::string_view at(std::string_view name) const;
    std::size_t count(std::string_view name) const { return find(name) ? 1 : 0; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return {this, entries_.data()}; }
    const_iterator end() const { return {this, entries_.data() + entries_.size()}; }

    // The same names with the same values, in any order.
    friend bool operator==(const SettingMap& a, const SettingMap& b);

    // A JSON object, names in the map's order.
    friend void json_write(json::Writer& w, const SettingMap& settings);

private:
    std::string_view name_of(const Entry& e) const { return {text_.data() + e.name_at, e.name_size}; }
    std::string_view value_of(const Entry& e) const { return {text_.data() + e.value_at, e.value_size}; }
    std::uint32_t append(std::string_view s);
    // The slot holding `name`, or the empty slot where it would go.
    std::size_t slot_of(std::string_view name, std::uint32_t hash) const;
    void grow_index(std::size_t settings);

    std::string text_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;  // entry index + 1; 0 for an empty slot
};

}  // namespace vh::cs2
