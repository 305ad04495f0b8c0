#include <gtest/gtest.h>

#include <string>

#include "json/codec.hpp"
#include "json/member_index.hpp"
#include "json/parse.hpp"
#include "json/writer.hpp"

namespace {

// The value found through the index, as compact text; "(none)" when there is none.
std::string found(const std::string& text, std::string_view key) {
    vh::json::TextReader reader(text);
    const vh::json::MemberIndex index = vh::json::MemberIndex::read(reader);
    reader.end();
    auto at = index.find(text, key);
    if (!at) return "(none)";
    vh::json::Writer out;
    out.value(at->value());
    return out.take();
}

// The index finds what the parsed value's own look-up finds: the last of repeated keys,
// keys given with escapes, members of the object itself only, nothing in a non-object.
TEST(MemberIndex, FindsTheLastMemberOfAKeyAsTheParsedValueDoes) {
    const struct {
        std::string text;
        std::string key;
    } cases[] = {
        {R"({"a":1,"b":[2,{"a":3}],"a":"last"})", "a"},
        {R"({"a":1,"b":[2,{"a":3}],"a":"last"})", "b"},
        {" \n{ \"x\" :\n [ 1 ,\n2 ] ,\r\n\t\"y\":{\"x\":null} }\n", "x"},
        {R"({"cfg\u0050ath":"escaped","cfgPath2":1})", "cfgPath"},
        {R"({"":0,"é":"\u00e9"})", ""},
        {R"({"":0,"é":"\u00e9"})", "\xC3\xA9"},
        {R"({"ab":1,"a":2,"b":3})", "a"},
        {R"({"a":{"b":1}})", "b"},
        {R"([{"a":1}])", "a"},
        {R"("a")", "a"},
        {"{}", "a"},
    };
    for (const auto& c : cases) {
        const vh::json::Value parsed = vh::json::parse(c.text);
        const vh::json::Value* v = parsed.find(c.key);
        EXPECT_EQ(found(c.text, c.key), v ? vh::json::to_text(*v) : "(none)") << c.text << " " << c.key;
    }
}

// A reader found stands where a reader of the value's own text would after the member's colon,
// also when the value was indexed inside a longer text.
TEST(MemberIndex, AReaderFoundStandsWhereAReaderOfTheValueWould) {
    const std::string value = "{\"a\":1,\n  \"b\": true }";
    for (const std::string& outer : {value, "[\n  " + value + "]"}) {
        vh::json::TextReader reader(outer);
        if (outer != value) {
            reader.begin_array();
            reader.next_element();
            reader.peek();
        }
        const std::size_t start = reader.offset();
        const vh::json::MemberIndex index = vh::json::MemberIndex::read(reader);
        auto b = index.find(value, "b");
        ASSERT_EQ(outer.substr(start, reader.offset() - start), value);
        ASSERT_TRUE(b);

        vh::json::TextReader walk(value);
        std::string key;
        walk.begin_object();
        walk.next_member(key);
        walk.skip();
        walk.next_member(key);
        EXPECT_EQ(b->offset(), walk.offset()) << outer;
        EXPECT_EQ(b->position().line, walk.position().line) << outer;
        EXPECT_EQ(b->position().column, walk.position().column) << outer;
        EXPECT_TRUE(b->value().as_bool());
    }
}

}  // namespace
