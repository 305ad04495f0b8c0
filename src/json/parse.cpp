/*
 * Turns a whole text into a value tree through TextReader, and looks numbers and members up in
 * such values.
 */
#include "json/parse.hpp"

#include "json/reader.hpp"

namespace vh::json {

Value parse(std::string_view text) {
    TextReader reader(text);
    Value v = reader.value();
    reader.end();
    return v;
}

double Value::as_number() const {
    if (is_float()) return as_float();
    if (is_signed()) return double(as_signed());
    return double(as_unsigned());
}

const Value* Value::find(std::string_view key) const {
    if (!is_object()) return nullptr;
    const Object& members = as_object();
    // From the back: value() keeps repeated keys, and the last one counts.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->first == key) return &it->second;
    return nullptr;
}

}  // namespace vh::json
