#pragma once
// Strict JSON text parser (RFC 8259). Errors read like "expected value at line 1 column 1".

#include <stdexcept>
#include <string_view>

#include "json/value.hpp"

namespace vh::json {

class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses one whole document; anything but white space after it is an error.
// Recursion is limited to 128 levels.
Value parse(std::string_view text);

}  // namespace vh::json
