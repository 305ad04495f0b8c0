#pragma once
// The management-query layer: connect to a namespace, run a query by its exact
// text, read rows of named values typed by their column's type. A failed
// connection or query is a value carrying the client's error text, never an
// exception, since every reader treats it as best effort.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace vh::platform::wmi {

class Value;
using Array = std::vector<Value>;

// One column value. Integer widths, the two float widths, text and arrays stay
// distinct, as readers accept some types and refuse others (a SMART block is an
// array of u8 values; sizes may arrive as text).
class Value {
public:
    using Storage =
        std::variant<std::monostate, bool, std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t, std::int8_t,
                     std::int16_t, std::int32_t, std::int64_t, float, double, std::string, Array>;

    Value() = default;
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Value> && std::is_constructible_v<Storage, T&&>) Value(T&& v)
        : data_(std::forward<T>(v)) {}
    Value(const char* s) : data_(std::string(s)) {}

    bool is_null() const { return std::holds_alternative<std::monostate>(data_); }

    template <class T>
    const T* get() const {
        return std::get_if<T>(&data_);
    }

    const std::string* text() const { return get<std::string>(); }
    const Array* array() const { return get<Array>(); }
    // An unsigned integer of 32 or 64 bits, widened.
    std::optional<std::uint64_t> unsigned_32_or_64() const;
    // Any integer type that holds a value of at least 0, widened.
    std::optional<std::uint64_t> non_negative_integer() const;

    const Storage& storage() const { return data_; }
    bool operator==(const Value&) const = default;

private:
    Storage data_;
};

// Column name to value; a column the row lacks is simply absent.
using Row = std::map<std::string, Value, std::less<>>;

struct QueryResult {
    std::vector<Row> rows;
    std::string error;  // the client's text; empty when the query ran
    bool ok() const { return error.empty(); }

    static QueryResult failure(std::string text) { return {{}, std::move(text)}; }
};

class Connection {
public:
    virtual ~Connection() = default;
    // Runs one query, matched by its exact text.
    virtual QueryResult query(std::string_view wql) = 0;
};

struct Connect {
    std::unique_ptr<Connection> connection;  // null when the connection failed
    std::string error;  // the client's text when it failed
};

class Client {
public:
    virtual ~Client() = default;
    // Namespace names compare without regard to case ("ROOT\\CIMV2", "root\\wmi").
    virtual Connect connect(std::string_view name_space) = 0;
};

// The client of this system (on Linux: answers from /proc, /sys and /etc under
// $VARNHOLT_SYSROOT, default "/").
Client& system_wmi();

// The texts this layer answers for what it cannot serve.
std::string invalid_namespace_text(std::string_view name_space);
std::string invalid_query_text(std::string_view wql);

}  // namespace vh::platform::wmi
