// The JSON reader: any bytes are parsed or refused, and skipped or indexed or
// refused alike (command arguments are checked while their members are indexed);
// each member found through the index is the one the parsed value names; what the
// writer makes of a parsed value reads back as the same value.
#include "fuzz_check.hpp"
#include "json/codec.hpp"
#include "json/member_index.hpp"
#include "json/parse.hpp"
#include "json/reader.hpp"

namespace {

// The refusal of `text` when it is taken whole, or "" when it is taken.
template <class Take>
std::string refusal(Take take) {
    try {
        take();
    } catch (const vh::json::ParseError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = vh::fuzz::as_text(data, size);
    vh::json::Value value;
    const std::string parsed = refusal([&] { value = vh::json::parse(text); });
    const std::string skipped = refusal([&] {
        vh::json::TextReader reader(text);
        reader.skip();
        reader.end();
    });
    vh::json::MemberIndex index;
    const std::string indexed = refusal([&] {
        vh::json::TextReader reader(text);
        index = vh::json::MemberIndex::read(reader);
        reader.end();
    });
    vh::fuzz::require_same(parsed, skipped, "refusal when skipped");
    vh::fuzz::require_same(parsed, indexed, "refusal when indexed");
    if (!parsed.empty()) return 0;
    if (value.is_object())
        for (const auto& [key, member] : value.as_object())
            vh::fuzz::require_same(vh::json::to_text(*value.find(key)),
                                   vh::json::to_text(index.find(text, key)->value()), "member found through the index");
    const std::string written = vh::json::to_text(value);
    vh::fuzz::require_same(written, vh::json::to_text(vh::json::parse(written)), "compact JSON");
    const std::string pretty = vh::json::to_pretty(value);
    vh::fuzz::require_same(written, vh::json::to_text(vh::json::parse(pretty)), "pretty JSON");
    return 0;
}
