#include "json/codec.hpp"

namespace vh::json {

std::string describe_found(const Value& v) {
    if (v.is_null()) return "null";
    if (v.is_bool()) return std::string("boolean `") + (v.as_bool() ? "true" : "false") + "`";
    if (v.is_signed()) return "integer `" + std::to_string(v.as_signed()) + "`";
    if (v.is_unsigned()) return "integer `" + std::to_string(v.as_unsigned()) + "`";
    if (v.is_float()) return "floating point `" + format_double(v.as_float()) + "`";
    if (v.is_string()) {
        std::string quoted;
        append_escaped(quoted, v.as_string());
        return "string " + quoted;
    }
    if (v.is_array()) return "sequence";
    return "map";
}

void invalid_type(const Value& v, std::string_view expected) {
    throw ReadError("invalid type: " + describe_found(v) + ", expected " + std::string(expected), v.position);
}

void invalid_value(const Value& v, std::string_view expected) {
    throw ReadError("invalid value: " + describe_found(v) + ", expected " + std::string(expected), v.position);
}

}  // namespace vh::json
