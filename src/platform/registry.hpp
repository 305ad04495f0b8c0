#pragma once
// The registry: keys under two roots, each holding subkeys and typed values.
// Key paths are given below the root with '\' between names
// ("Software\\Valve\\Steam"); names compare without regard to ASCII case and
// keep the case they were created with. Failures carry the Windows error code,
// whose text reads like "The system cannot find the file specified. (os error 2)".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vh::platform::registry {

enum class Hive { current_user, local_machine };
enum class Access { read, write };

// The Windows type numbers.
enum class ValueType : std::uint32_t {
    sz = 1,
    expand_sz = 2,
    binary = 3,
    dword = 4,
    dword_big_endian = 5,
    multi_sz = 7,
    qword = 11,
};

// The strings of a multi-string value, kept in one buffer: a store of many
// short strings costs little more than their text.
class MultiString {
public:
    MultiString() = default;
    explicit MultiString(const std::vector<std::string>& strings);

    void add(std::string_view s);
    std::size_t size() const { return ends_.size(); }
    std::string_view operator[](std::size_t i) const;

    bool operator==(const MultiString&) const = default;

private:
    std::string chars_;
    std::vector<std::size_t> ends_;  // where each string ends in chars_
};

// One value with its type. Text types hold UTF-8 text, the 32- and 64-bit
// types a number, binary its bytes.
class Value {
public:
    using Data = std::variant<std::string, MultiString, std::uint64_t, std::vector<std::uint8_t>>;

    static Value dword(std::uint32_t v) { return {ValueType::dword, std::uint64_t(v)}; }
    static Value dword_big_endian(std::uint32_t v) { return {ValueType::dword_big_endian, std::uint64_t(v)}; }
    static Value qword(std::uint64_t v) { return {ValueType::qword, v}; }
    static Value text(std::string v) { return {ValueType::sz, std::move(v)}; }
    static Value expand_text(std::string v) { return {ValueType::expand_sz, std::move(v)}; }
    static Value multi_text(const std::vector<std::string>& v) { return {ValueType::multi_sz, MultiString(v)}; }
    static Value multi_text(MultiString v) { return {ValueType::multi_sz, std::move(v)}; }
    static Value binary(std::vector<std::uint8_t> v) { return {ValueType::binary, std::move(v)}; }

    ValueType type() const { return type_; }
    const Data& data() const { return data_; }

    // REG_DWORD, or REG_DWORD_BIG_ENDIAN (its number read big-endian); else nothing.
    std::optional<std::uint32_t> as_dword() const;
    // REG_SZ or REG_EXPAND_SZ as stored; REG_MULTI_SZ with its strings joined by LF.
    std::optional<std::string> as_text() const;

    bool operator==(const Value&) const = default;

private:
    Value(ValueType type, Data data) : type_(type), data_(std::move(data)) {}

    ValueType type_;
    Data data_;
};

struct NamedValue {
    std::string name;
    Value value;
    bool operator==(const NamedValue&) const = default;
};

// Windows error codes the registry answers.
inline constexpr std::uint32_t file_not_found = 2;  // no such key or value
inline constexpr std::uint32_t path_not_found = 3;  // the store's place cannot be found
inline constexpr std::uint32_t access_denied = 5;  // a key opened for reading was written, or the store is not writable
inline constexpr std::uint32_t invalid_parameter = 87;  // a key path nested deeper than the store keeps
inline constexpr std::uint32_t registry_corrupt = 1009;  // the store's file cannot be read as a registry
inline constexpr std::uint32_t registry_io_failed = 1016;  // the store's file could not be written (its cause says why)

// The outcome of one operation: 0 is success.
struct Status {
    Status() = default;
    Status(std::uint32_t failure, std::string why = {}) : code(failure), cause(std::move(why)) {}

    std::uint32_t code = 0;
    // The system's text of what failed underneath (a full disk), when known.
    std::string cause;
    bool ok() const { return code == 0; }
    // The cause when there is one, else the Windows text of the code followed
    // by " (os error N)".
    std::string text() const;
};

class Registry;

// An open key. Operations act on the registry at the time they are made.
class Key {
public:
    Hive hive() const { return hive_; }
    const std::string& path() const { return path_; }
    Access access() const { return access_; }

    // The value named `name`, or nothing when it does not exist. "" is the
    // key's default value.
    std::optional<Value> read(std::string_view name) const;
    std::optional<std::uint32_t> read_dword(std::string_view name) const;
    std::optional<std::string> read_text(std::string_view name) const;

    // Subkey names in the registry's order (by name, ignoring case).
    std::vector<std::string> subkey_names() const;
    // Values in the registry's order (as written).
    std::vector<NamedValue> values() const;

    // Writing needs write access (else access_denied).
    Status write(std::string_view name, const Value& value) const;
    Status write_dword(std::string_view name, std::uint32_t value) const { return write(name, Value::dword(value)); }
    Status write_text(std::string_view name, std::string value) const {
        return write(name, Value::text(std::move(value)));
    }
    // file_not_found when the value does not exist.
    Status delete_value(std::string_view name) const;

private:
    friend class Registry;
    Key(Registry& registry, Hive hive, std::string path, Access access)
        : registry_(&registry), hive_(hive), path_(std::move(path)), access_(access) {}

    Registry* registry_;
    Hive hive_;
    std::string path_;
    Access access_;
};

struct Opened {
    std::optional<Key> key;  // empty when the open failed
    Status status;
};

// A registry implementation provides the operations by key path; callers use
// `open` and `create` and work through the returned Key.
class Registry {
public:
    virtual ~Registry() = default;

    // Opens an existing key; file_not_found when it does not exist.
    Opened open(Hive hive, std::string_view path, Access access);
    // Opens the key for writing, creating it and every missing parent first.
    Opened create(Hive hive, std::string_view path);
    // Creates the key as `create` does and writes the value there, as one
    // change: when the value cannot be written, no key is made either.
    Status create_and_write(Hive hive, std::string_view path, std::string_view name, const Value& value);

protected:
    friend class Key;
    virtual Status find_key(Hive hive, std::string_view path) = 0;
    virtual Status make_key(Hive hive, std::string_view path) = 0;
    virtual std::optional<Value> get_value(Hive hive, std::string_view path, std::string_view name) = 0;
    virtual std::vector<std::string> get_subkey_names(Hive hive, std::string_view path) = 0;
    virtual std::vector<NamedValue> get_values(Hive hive, std::string_view path) = 0;
    virtual Status set_value(Hive hive, std::string_view path, std::string_view name, const Value& value) = 0;
    virtual Status make_key_with_value(Hive hive, std::string_view path, std::string_view name, const Value& value) = 0;
    virtual Status remove_value(Hive hive, std::string_view path, std::string_view name) = 0;
};

// The registry of this system. On Linux: the emulated registry, a JSON file at
// $VARNHOLT_REGISTRY when set and not empty, else at
// <app data dir>/emulated-registry.json (looked up at every operation), with
// reads the file does not hold answered from the Linux sources of the same
// facts (registry_fallback.hpp).
Registry& system_registry();

// ASCII case-insensitive equality, the registry's rule for names.
bool same_name(std::string_view a, std::string_view b);

}  // namespace vh::platform::registry
