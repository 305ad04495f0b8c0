#include "commands/cs2/setting_map.hpp"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace vh::cs2 {

namespace {

// Eight bytes at a time: names are short, and a probe compares the names too.
std::uint32_t hash_of(std::string_view name) {
    constexpr std::uint64_t mix = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = name.size() * mix;
    std::size_t at = 0;
    for (std::uint64_t w; at + sizeof w <= name.size(); at += sizeof w) {
        std::memcpy(&w, name.data() + at, sizeof w);
        h = (h ^ w) * mix;
    }
    if (at < name.size()) {
        // The last eight bytes, overlapping the ones taken; a short name byte by
        // byte. Either way no call to copy a few bytes.
        std::uint64_t tail = 0;
        if (name.size() >= sizeof tail) std::memcpy(&tail, name.data() + name.size() - sizeof tail, sizeof tail);
        else
            for (; at < name.size(); ++at) tail = tail << 8 | static_cast<unsigned char>(name[at]);
        h = (h ^ tail) * mix;
    }
    return std::uint32_t(h >> 32);
}

}  // namespace

SettingMap::SettingMap(std::initializer_list<value_type> settings) {
    for (const auto& [name, value] : settings) set(name, value);
}

void SettingMap::reserve(std::size_t settings, std::size_t text_bytes) {
    text_.reserve(text_bytes);
    entries_.reserve(settings);
    if (slots_.size() < 2 * settings) grow_index(settings);
}

std::uint32_t SettingMap::append(std::string_view s) {
    const auto at = std::uint32_t(text_.size());
    // A view into this map's own text would not survive the text growing.
    if (!s.empty() && s.data() >= text_.data() && s.data() < text_.data() + text_.size()) {
        const std::string copy(s);
        text_.append(copy);
    } else {
        text_.append(s);
    }
    return at;
}

std::size_t SettingMap::slot_of(std::string_view name, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint32_t held = slots_[i];
        if (held == 0) return i;
        const Entry& e = entries_[held - 1];
        if (e.hash == hash && name_of(e) == name) return i;
    }
}

// At most half the slots are taken, so a probe meets an empty slot soon.
void SettingMap::grow_index(std::size_t settings) {
    slots_.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * settings)), 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t n = 0; n < entries_.size(); ++n) {
        std::size_t i = entries_[n].hash & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = std::uint32_t(n + 1);
    }
}

void SettingMap::set(std::string_view name, std::string_view value) {
    if (2 * (entries_.size() + 1) > slots_.size()) grow_index(2 * (entries_.size() + 1));
    const std::uint32_t hash = hash_of(name);
    const std::size_t slot = slot_of(name, hash);
    if (const std::uint32_t held = slots_[slot]; held != 0) {
        Entry& e = entries_[held - 1];
        // A value no longer than the one it replaces is written over it.
        if (value.size() <= e.value_size) {
            if (!value.empty()) std::memmove(text_.data() + e.value_at, value.data(), value.size());
        } else {
            e.value_at = append(value);
        }
        e.value_size = std::uint32_t(value.size());
        return;
    }
    const std::uint32_t name_at = append(name);
    const std::uint32_t value_at = append(value);
    entries_.push_back({name_at, std::uint32_t(name.size()), value_at, std::uint32_t(value.size()), hash});
    slots_[slot] = std::uint32_t(entries_.size());
}

std::optional<std::string_view> SettingMap::find(std::string_view name) const {
    if (slots_.empty()) return std::nullopt;
    const std::uint32_t held = slots_[slot_of(name, hash_of(name))];
    if (held == 0) return std::nullopt;
    return value_of(entries_[held - 1]);
}

std::string_view SettingMap::at(std::string_view name) const {
    if (const auto value = find(name)) return *value;
    throw std::out_of_range("no setting named " + std::string(name));
}

bool operator==(const SettingMap& a, const SettingMap& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [name, value] : a)
        if (b.find(name) != value) return false;
    return true;
}

// Names and values seldom hold a character JSON escapes, which one look over
// the map's text tells; the object is then laid out whole, which beats a
// thousand separate writes of keys and strings.
void json_write(json::Writer& w, const SettingMap& settings) {
    if (json::needs_escaping(settings.text_)) {
        w.begin_object();
        for (const auto& [name, value] : settings) {
            w.key(name);
            w.string(value);
        }
        w.end_object();
        return;
    }
    std::size_t size = 2;  // the braces
    for (const SettingMap::Entry& e : settings.entries_)
        size += e.name_size + e.value_size + 6;  // four quotes, a colon and a comma
    w.compact_json(size, [&settings](char* at) {
        const auto put = [&at](std::string_view s) {
            std::memcpy(at, s.data(), s.size());
            at += s.size();
        };
        char* const start = at;
        *at++ = '{';
        for (const auto& [name, value] : settings) {
            if (at != start + 1) *at++ = ',';
            *at++ = '"';
            put(name);
            put("\":\"");
            put(value);
            *at++ = '"';
        }
        *at++ = '}';
        return at;
    });
}

}  // namespace vh::cs2
