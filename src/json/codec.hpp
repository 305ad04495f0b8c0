#pragma once
// Typed JSON: records described once (VH_JSON_RECORD) are written with every
// field in declaration order and read strictly, from an object in any key order
// or from an array of field values in field order. Stored files are read
// straight from their text, so a value of the wrong shape fails where it
// stands and members no record knows are skipped without being kept.
//
//   struct SteamProfile { std::string steam_id; std::optional<std::uint64_t> last_modified_unix; };
//   VH_JSON_RECORD(SteamProfile, steam_id, last_modified_unix)
//   enum class Severity { critical, warning };
//   VH_JSON_ENUM(Severity, critical, warning)
//
// Types with a shape of their own provide, in their namespace:
//   void json_write(vh::json::Writer&, const T&);
//   T json_read(const vh::json::Value&, const vh::json::ReadContext&, vh::json::Tag<T>);

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "json/foreach.hpp"
#include "json/parse.hpp"
#include "json/reader.hpp"
#include "json/value.hpp"
#include "json/writer.hpp"

namespace vh::json {

// Where a value comes from decides two rules: stored files refuse repeated keys
// and their messages end with the fault's position.
enum class Source { arguments, stored_file };
struct ReadContext {
    Source source = Source::arguments;
};

class ReadError : public std::runtime_error {
public:
    ReadError(std::string message, Position where) : std::runtime_error(std::move(message)), position(where) {}
    Position position;
};

template <class T>
struct Tag {};

// A JSON object whose members keep the order they were given in.
template <class T>
using OrderedMap = std::vector<std::pair<std::string, T>>;

template <class C, class M>
struct FieldDef {
    std::string_view name;
    M C::*member;
};

template <class C, class... F>
struct RecordDef {
    std::string_view name;
    std::tuple<F...> fields;
};

template <class C, class... F>
constexpr RecordDef<C, F...> make_record(std::string_view name, F... fields) {
    return {name, std::tuple<F...>(fields...)};
}

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

// At most this many bytes of a text the input gave are quoted in a message.
inline constexpr std::size_t max_quoted_bytes = 256;

// A string kept this far is quoted in a message as it would be whole: a value of the
// wrong kind is never built further.
inline constexpr std::size_t quotable_bytes = max_quoted_bytes + 1;

// `text` whole when it is short, else its first max_quoted_bytes (cut between two
// UTF-8 characters) followed by "…": a message stays short whatever it quotes.
std::string quoted_part(std::string_view text);

// "integer `5`", "string \"a\"", ... as the reader's messages phrase a found value.
std::string describe_found(const Value& v);
[[noreturn]] void invalid_type(const Value& v, std::string_view expected);
[[noreturn]] void invalid_value(const Value& v, std::string_view expected);

template <class T>
concept Record = requires {
    json_fields(static_cast<const T*>(nullptr));
};
template <class T>
concept Enumeration = requires {
    json_enum(static_cast<const T*>(nullptr));
};
template <class T>
concept CustomWrite = requires(Writer& w, const T& t) {
    json_write(w, t);
};
template <class T>
concept CustomRead = requires(const Value& v, const ReadContext& c) {
    json_read(v, c, Tag<T>{});
};

template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};

template <class T>
concept Leaf = std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_floating_point_v<T> ||
    std::is_same_v<T, std::string> || Enumeration<T>;

template <class T>
void write(Writer& w, const T& v);
template <class T>
T read(const Value& v, const ReadContext& ctx);
// The same rules, taking the next value of a stored file's text.
template <class T>
T read(TextReader& r, const ReadContext& ctx);

namespace detail {

template <class I>
I read_integer(const Value& v, std::string_view expected) {
    if (v.is_unsigned()) {
        std::uint64_t u = v.as_unsigned();
        if (u > std::uint64_t(std::numeric_limits<I>::max())) invalid_value(v, expected);
        return I(u);
    }
    if (v.is_signed()) {
        std::int64_t i = v.as_signed();
        if constexpr (std::is_unsigned_v<I>) {
            invalid_value(v, expected);
        } else {
            if (i < std::int64_t(std::numeric_limits<I>::min()) || i > std::int64_t(std::numeric_limits<I>::max()))
                invalid_value(v, expected);
        }
        return I(i);
    }
    invalid_type(v, expected);
}

template <class T>
std::string_view integer_name() {
    if constexpr (std::is_same_v<T, std::uint8_t>) return "u8";
    else if constexpr (std::is_same_v<T, std::uint16_t>) return "u16";
    else if constexpr (std::is_same_v<T, std::uint32_t>) return "u32";
    else if constexpr (std::is_same_v<T, std::uint64_t>) return "u64";
    else if constexpr (std::is_same_v<T, std::int8_t>) return "i8";
    else if constexpr (std::is_same_v<T, std::int16_t>) return "i16";
    else if constexpr (std::is_same_v<T, std::int32_t>) return "i32";
    else return "i64";
}

template <class C, class... F>
void write_record(Writer& w, const C& value, const RecordDef<C, F...>& def) {
    w.begin_object();
    std::apply([&](const auto&... field) { ((w.key(field.name), json::write(w, value.*(field.member))), ...); },
               def.fields);
    w.end_object();
}

template <class C, class... F>
[[noreturn]] void too_few_elements(std::size_t found, const RecordDef<C, F...>& def, Position where) {
    throw ReadError("invalid length " + std::to_string(found) + ", expected struct " + std::string(def.name) +
                        " with " + std::to_string(sizeof...(F)) + " elements",
                    where);
}

[[noreturn]] inline void too_many_elements(std::size_t found, Position where) {
    throw ReadError("invalid length " + std::to_string(found) + ", expected fewer elements in array", where);
}

// Calls take(field, index) for the record field named `key`; false when no
// field has that name.
template <class Fields, class Take>
bool with_field_named(const Fields& fields, std::string_view key, Take&& take) {
    bool matched = false;
    std::apply(
        [&](const auto&... field) {
            auto visit = [&](const auto& f, std::size_t at) {
                if (matched || f.name != key) return;
                matched = true;
                take(f, at);
            };
            std::size_t at = 0;
            (visit(field, at++), ...);
        },
        fields);
    return matched;
}

// Fails on the first field that is neither seen nor optional.
template <class C, class... F>
void require_fields(const std::array<bool, sizeof...(F)>& seen, const RecordDef<C, F...>& def, Position where) {
    std::size_t at = 0;
    std::apply(
        [&](const auto&... field) {
            auto check = [&](const auto& f) {
                using M = std::remove_cvref_t<decltype(std::declval<C&>().*(f.member))>;
                if (!seen[at] && !is_optional<M>::value)
                    throw ReadError("missing field `" + std::string(f.name) + "`", where);
                ++at;
            };
            (check(field), ...);
        },
        def.fields);
}

template <class C, class... F>
C read_record(const Value& v, const ReadContext& ctx, const RecordDef<C, F...>& def) {
    constexpr std::size_t count = sizeof...(F);
    C out{};
    if (v.is_array()) {
        const Array& items = v.as_array();
        if (items.size() < count) too_few_elements(items.size(), def, v.position);
        if (items.size() > count) too_many_elements(items.size(), v.position);
        std::size_t i = 0;
        std::apply(
            [&](const auto&... field) {
                ((out.*(field.member) =
                      json::read<std::remove_cvref_t<decltype(out.*(field.member))>>(items[i++], ctx)),
                 ...);
            },
            def.fields);
        return out;
    }
    if (!v.is_object()) invalid_type(v, "struct " + std::string(def.name));

    const Object& members = v.as_object();
    // Arguments keep the last of repeated keys, as the host's parser does.
    std::array<std::size_t, count> last{};
    if (ctx.source == Source::arguments)
        for (std::size_t i = 0; i < members.size(); ++i)
            with_field_named(def.fields, members[i].first, [&](const auto&, std::size_t at) { last[at] = i; });
    std::array<bool, count> seen{};
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto& [key, item] = members[i];
        with_field_named(def.fields, key, [&](const auto& f, std::size_t at) {
            if (ctx.source == Source::arguments && last[at] != i) return;
            if (seen[at]) throw ReadError("duplicate field `" + key + "`", item.position);
            seen[at] = true;
            out.*(f.member) = json::read<std::remove_cvref_t<decltype(out.*(f.member))>>(item, ctx);
        });
    }
    require_fields(seen, def, v.position);
    return out;
}

// The elements of the array that comes next, counted without taking them.
inline std::size_t count_elements(TextReader r) {
    std::size_t n = 0;
    r.begin_array();
    while (r.next_element()) {
        r.skip();
        ++n;
    }
    return n;
}

// For each field, the 1-based number of the last member of the object that comes next
// to bear its name (0 for none), found without taking the object.
template <class Fields, std::size_t count>
std::array<std::size_t, count> last_members(TextReader r, const Fields& fields) {
    std::array<std::size_t, count> last{};
    std::string key;
    std::size_t number = 0;
    r.begin_object();
    while (r.next_member(key)) {
        ++number;
        with_field_named(fields, key, [&](const auto&, std::size_t at) { last[at] = number; });
        r.skip();
    }
    return last;
}

// Arguments are read as the host's parser keeps them: an array's length is checked before its
// elements, and of repeated keys only the last is read. A stored file refuses repeated keys.
template <class C, class... F>
C read_record(TextReader& r, const ReadContext& ctx, const RecordDef<C, F...>& def) {
    constexpr std::size_t count = sizeof...(F);
    const bool arguments = ctx.source == Source::arguments;
    const TextReader::Kind kind = r.peek();
    if (kind != TextReader::Kind::object && kind != TextReader::Kind::array)
        return read_record(r.leaf(quotable_bytes), ctx, def);
    C out{};
    if (kind == TextReader::Kind::array) {
        if (arguments) {
            const std::size_t found = count_elements(r);
            if (found < count) too_few_elements(found, def, r.position());
            if (found > count) too_many_elements(found, r.position());
        }
        r.begin_array();
        std::size_t taken = 0;
        bool more = r.next_element();
        std::apply(
            [&](const auto&... field) {
                auto take = [&](const auto& f) {
                    if (!more) too_few_elements(taken, def, r.position());
                    out.*(f.member) = json::read<std::remove_cvref_t<decltype(out.*(f.member))>>(r, ctx);
                    ++taken;
                    more = r.next_element();
                };
                (take(field), ...);
            },
            def.fields);
        if (more) {
            do {
                r.skip();
                ++taken;
            } while (r.next_element());
            too_many_elements(taken, r.position());
        }
        return out;
    }

    std::array<std::size_t, count> last{};
    if (arguments) last = last_members<decltype(def.fields), count>(r, def.fields);
    r.begin_object();
    std::array<bool, count> seen{};
    std::string key;
    std::size_t number = 0;
    while (r.next_member(key)) {
        ++number;
        const bool matched = with_field_named(def.fields, key, [&](const auto& f, std::size_t at) {
            if (arguments && last[at] != number) return r.skip();
            if (seen[at]) {
                r.skip();
                throw ReadError("duplicate field `" + key + "`", r.position());
            }
            seen[at] = true;
            out.*(f.member) = json::read<std::remove_cvref_t<decltype(out.*(f.member))>>(r, ctx);
        });
        if (!matched) r.skip();
    }
    require_fields(seen, def, r.position());
    return out;
}

}  // namespace detail

template <class T>
void write(Writer& w, const T& v) {
    if constexpr (CustomWrite<T>) {
        json_write(w, v);
    } else if constexpr (std::is_same_v<T, bool>) {
        w.boolean(v);
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
        w.number(std::uint64_t(v));
    } else if constexpr (std::is_integral_v<T>) {
        w.number(std::int64_t(v));
    } else if constexpr (std::is_same_v<T, float>) {
        w.number(v);
    } else if constexpr (std::is_same_v<T, double>) {
        w.number(v);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        w.string(std::string_view(v));
    } else if constexpr (std::is_same_v<T, Value>) {
        w.value(v);
    } else if constexpr (std::is_same_v<T, std::nullopt_t> || std::is_same_v<T, std::nullptr_t>) {
        w.null();
    } else if constexpr (is_optional<T>::value) {
        if (v) json::write(w, *v);
        else w.null();
    } else if constexpr (Record<T>) {
        detail::write_record(w, v, json_fields(static_cast<const T*>(nullptr)));
    } else if constexpr (Enumeration<T>) {
        for (const auto& e : json_enum(static_cast<const T*>(nullptr)))
            if (e.value == v) return w.string(e.name);
        w.null();
    } else if constexpr (requires { typename T::mapped_type; }) {
        w.begin_object();
        for (const auto& [k, item] : v) {
            w.key(k);
            json::write(w, item);
        }
        w.end_object();
    } else if constexpr (requires {
                             v.begin()->first;
                             v.begin()->second;
                         }) {
        w.begin_object();
        for (const auto& [k, item] : v) {
            w.key(k);
            json::write(w, item);
        }
        w.end_object();
    } else {
        w.begin_array();
        for (const auto& item : v) json::write(w, item);
        w.end_array();
    }
}

template <class T>
T read(const Value& v, const ReadContext& ctx) {
    if constexpr (CustomRead<T>) {
        return json_read(v, ctx, Tag<T>{});
    } else if constexpr (std::is_same_v<T, Value>) {
        return v;
    } else if constexpr (is_optional<T>::value) {
        if (v.is_null()) return std::nullopt;
        return json::read<typename T::value_type>(v, ctx);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_bool()) invalid_type(v, "a boolean");
        return v.as_bool();
    } else if constexpr (std::is_integral_v<T>) {
        return detail::read_integer<T>(v, detail::integer_name<T>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) invalid_type(v, std::is_same_v<T, float> ? "f32" : "f64");
        // A stored number that would round beyond the f32 range is a fault of
        // the file, never infinity (0x1.ffffffp127 is halfway past the largest f32).
        if constexpr (std::is_same_v<T, float>)
            if (ctx.source == Source::stored_file && std::abs(v.as_number()) >= 0x1.ffffffp127) invalid_value(v, "f32");
        return T(v.as_number());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) invalid_type(v, "a string");
        return v.as_string();
    } else if constexpr (Record<T>) {
        return detail::read_record(v, ctx, json_fields(static_cast<const T*>(nullptr)));
    } else if constexpr (Enumeration<T>) {
        const auto names = json_enum(static_cast<const T*>(nullptr));
        if (!v.is_string()) invalid_type(v, "variant identifier");
        for (const auto& e : names)
            if (e.name == v.as_string()) return e.value;
        std::string expected;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i) expected += i + 1 == names.size() ? " or " : ", ";
            expected += "`" + std::string(names[i].name) + "`";
        }
        throw ReadError("unknown variant `" + quoted_part(v.as_string()) + "`, expected " +
                            (names.size() > 1 ? "one of " : "") + expected,
                        v.position);
    } else if constexpr (requires { typename T::mapped_type; }) {
        if (!v.is_object()) invalid_type(v, "a map");
        T out;
        for (const auto& [k, item] : v.as_object()) out[k] = json::read<typename T::mapped_type>(item, ctx);
        return out;
    } else if constexpr (requires { typename T::value_type::second_type; }) {
        if (!v.is_object()) invalid_type(v, "a map");
        T out;
        for (const auto& [k, item] : v.as_object())
            out.emplace_back(k, json::read<typename T::value_type::second_type>(item, ctx));
        return out;
    } else {
        if (!v.is_array()) invalid_type(v, "a sequence");
        T out;
        out.reserve(v.as_array().size());
        for (const Value& item : v.as_array()) out.push_back(json::read<typename T::value_type>(item, ctx));
        return out;
    }
}

template <class T>
T read(TextReader& r, const ReadContext& ctx) {
    using Kind = TextReader::Kind;
    if constexpr (CustomRead<T> || std::is_same_v<T, Value>) {
        return json::read<T>(r.value(), ctx);
    } else if constexpr (is_optional<T>::value) {
        if (r.peek() != Kind::null) return json::read<typename T::value_type>(r, ctx);
        r.leaf();
        return std::nullopt;
    } else if constexpr (Record<T>) {
        return detail::read_record(r, ctx, json_fields(static_cast<const T*>(nullptr)));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return json::read<T>(r.leaf(), ctx);
    } else if constexpr (Leaf<T>) {
        // Nothing else takes a string longer than a message quotes (enum names are short).
        return json::read<T>(r.leaf(quotable_bytes), ctx);
    } else if constexpr (requires { typename T::mapped_type; }) {
        if (r.peek() != Kind::object) return json::read<T>(r.leaf(quotable_bytes), ctx);
        T out;
        std::string key;
        r.begin_object();
        while (r.next_member(key)) out[key] = json::read<typename T::mapped_type>(r, ctx);
        return out;
    } else if constexpr (requires { typename T::value_type::second_type; }) {
        if (r.peek() != Kind::object) return json::read<T>(r.leaf(quotable_bytes), ctx);
        T out;
        std::string key;
        r.begin_object();
        while (r.next_member(key)) {
            auto item = json::read<typename T::value_type::second_type>(r, ctx);
            out.emplace_back(key, std::move(item));
        }
        return out;
    } else {
        if (r.peek() != Kind::array) return json::read<T>(r.leaf(quotable_bytes), ctx);
        T out;
        r.begin_array();
        while (r.next_element()) out.push_back(json::read<typename T::value_type>(r, ctx));
        return out;
    }
}

// Compact text of a value, as command answers carry it.
template <class T>
std::string to_text(const T& v) {
    Writer w;
    json::write(w, v);
    return w.take();
}

// Pretty text (two-space indent), as stored files hold it.
template <class T>
std::string to_pretty(const T& v) {
    Writer w(Writer::Style::pretty);
    json::write(w, v);
    return w.take();
}

// Reads a stored file's text; a fault's message ends with " at line L column C".
template <class T>
T from_stored_text(std::string_view text) {
    TextReader reader(text);  // its ParseError already names the position
    try {
        T out = json::read<T>(reader, ReadContext{Source::stored_file});
        reader.end();
        return out;
    } catch (const ReadError& e) {
        throw ParseError(std::string(e.what()) + " at line " + std::to_string(e.position.line) + " column " +
                         std::to_string(e.position.column));
    }
}

}  // namespace vh::json

#define VH_JSON_FIELD_(T, m) \
    ::vh::json::FieldDef<T, decltype(T::m)> { #m, &T::m }
#define VH_JSON_RECORD(T, ...)                                                              \
    [[maybe_unused]] inline auto json_fields(const T*) {                                    \
        return ::vh::json::make_record<T>(#T, VH_FOR_EACH(VH_JSON_FIELD_, T, __VA_ARGS__)); \
    }
#define VH_JSON_ENUMERATOR_(T, e) \
    ::vh::json::EnumName<T> { T::e, #e }
#define VH_JSON_ENUM(T, ...)                                                 \
    [[maybe_unused]] inline auto json_enum(const T*) {                       \
        return std::array{VH_FOR_EACH(VH_JSON_ENUMERATOR_, T, __VA_ARGS__)}; \
    }
