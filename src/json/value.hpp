#pragma once
// A parsed JSON document. Objects keep every member in text order, repeats
// included: command arguments look up the last one, stored files refuse them.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vh::json {

// Where a value ends in its text (1-based line, column of its last character);
// 0 when the value was built in code.
struct Position {
    std::uint32_t line = 0;
    std::uint32_t column = 0;
};

class Value;
using Array = std::vector<Value>;
using Member = std::pair<std::string, Value>;
using Object = std::vector<Member>;

struct Null {};

class Value {
public:
    using Storage = std::variant<Null, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object>;

    Value() = default;
    Value(Null) {}
    Value(bool b) : data_(b) {}
    Value(std::int64_t i) : data_(i) {}
    Value(std::uint64_t u) : data_(u) {}
    Value(double d) : data_(d) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(Array a) : data_(std::move(a)) {}
    Value(Object o) : data_(std::move(o)) {}

    bool is_null() const { return std::holds_alternative<Null>(data_); }
    bool is_bool() const { return std::holds_alternative<bool>(data_); }
    bool is_signed() const { return std::holds_alternative<std::int64_t>(data_); }
    bool is_unsigned() const { return std::holds_alternative<std::uint64_t>(data_); }
    bool is_integer() const { return is_signed() || is_unsigned(); }
    bool is_float() const { return std::holds_alternative<double>(data_); }
    bool is_number() const { return is_integer() || is_float(); }
    bool is_string() const { return std::holds_alternative<std::string>(data_); }
    bool is_array() const { return std::holds_alternative<Array>(data_); }
    bool is_object() const { return std::holds_alternative<Object>(data_); }

    bool as_bool() const { return std::get<bool>(data_); }
    std::int64_t as_signed() const { return std::get<std::int64_t>(data_); }
    std::uint64_t as_unsigned() const { return std::get<std::uint64_t>(data_); }
    double as_float() const { return std::get<double>(data_); }
    // Any number as a double.
    double as_number() const;
    const std::string& as_string() const { return std::get<std::string>(data_); }
    const Array& as_array() const { return std::get<Array>(data_); }
    Array& as_array() { return std::get<Array>(data_); }
    const Object& as_object() const { return std::get<Object>(data_); }
    Object& as_object() { return std::get<Object>(data_); }

    // The last member named `key` of an object; null for a missing key or a non-object.
    const Value* find(std::string_view key) const;

    const Storage& storage() const { return data_; }

    Position position;

private:
    Storage data_;
};

}  // namespace vh::json
