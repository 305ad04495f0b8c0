// The JSON reader: any bytes are parsed or refused; what the writer makes of a
// parsed value reads back as the same value.
#include "fuzz_check.hpp"
#include "json/codec.hpp"
#include "json/parse.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vh::json::Value value;
    try {
        value = vh::json::parse(vh::fuzz::as_text(data, size));
    } catch (const vh::json::ParseError&) {
        return 0;
    }
    const std::string written = vh::json::to_text(value);
    vh::fuzz::require_same(written, vh::json::to_text(vh::json::parse(written)), "compact JSON");
    const std::string pretty = vh::json::to_pretty(value);
    vh::fuzz::require_same(written, vh::json::to_text(vh::json::parse(pretty)), "pretty JSON");
    return 0;
}
