/*
 * Checks the JSON layer in both directions: records are written as compact or indented text, and
 * text is read back into records, either through a parsed value or straight from a text reader.
 * The demo types bring together an enum, a nested record, optionals, a list and an ordered map.
 * read_error reads the same text both ways and expects one message, which keeps the two paths in
 * step. Further tests go below the records to the parser's strings and numbers and to the escaping
 * of written strings.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/codec.hpp"
#include "json/parse.hpp"
#include "json/reader.hpp"
#include "json/writer.hpp"

namespace demo {

enum class Kind { cpu, gpu, balanced };
VH_JSON_ENUM(Kind, cpu, gpu, balanced)

struct Inner {
    std::uint32_t count = 0;
    float ratio = 0;
};
// The order of the names matters: it is the order in which members are written, and the order of
// the array form, where [9, 1.25] reads as count 9 and ratio 1.25.
VH_JSON_RECORD(Inner, count, ratio)

struct Outer {
    std::string name;
    // An unset optional is written as null, and both null and a missing member read back as unset.
    std::optional<std::uint64_t> size;
    std::vector<Inner> items;
    Kind kind = Kind::cpu;
    std::optional<std::int32_t> offset;
    // Keeps the order of insertion and is indexed by position, each element being a pair of key
    // and value.
    vh::json::OrderedMap<std::uint64_t> counts;
    bool on = false;
};
VH_JSON_RECORD(Outer, name, size, items, kind, offset, counts, on)

}  // namespace demo

namespace {

using vh::json::ReadContext;
using vh::json::Source;

// Runs the callable and turns its outcome into text, so that success can be compared like a
// message. An exception that is not a ReadError passes through and fails the test.
template <class Read>
std::string error_of(Read read) {
    try {
        read();
    } catch (const vh::json::ReadError& e) {
        return e.what();
    }
    return "(no error)";
}

// The fault found in `text`, read as a parsed value and straight from the text:
// both ways find the same one.
template <class T>
std::string read_error(const std::string& text, Source source = Source::arguments) {
    // The value path has the whole document before it starts, while the reader meets members one
    // after another. Faults could therefore surface in a different order, which the comparison
    // below rules out.
    const std::string from_value = error_of([&] { vh::json::read<T>(vh::json::parse(text), ReadContext{source}); });
    vh::json::TextReader reader(text);
    EXPECT_EQ(error_of([&] { vh::json::read<T>(reader, ReadContext{source}); }), from_value) << text;
    return from_value;
}

TEST(Codec, WritesEveryFieldInDeclarationOrder) {
    demo::Outer o;
    o.name = "a\"b\n";
    o.items = {{3, 0.5f}};
    o.kind = demo::Kind::balanced;
    // Deliberately not in alphabetical order: a map that sorts its keys would write a before z and
    // fail.
    o.counts = {{"z", 1}, {"a", 2}};
    EXPECT_EQ(vh::json::to_text(o),
              R"({"name":"a\"b\n","size":null,"items":[{"count":3,"ratio":0.5}],"kind":"balanced",)"
              R"("offset":null,"counts":{"z":1,"a":2},"on":false})");
}

TEST(Codec, PrettyFormUsesTwoSpacesAndEmptyBrackets) {
    demo::Outer o;
    o.name = "n";
    // The largest 64-bit unsigned number, 2^64 - 1. Going through a double would round it up to
    // 18446744073709551616.
    o.size = 18446744073709551615ull;
    EXPECT_EQ(vh::json::to_pretty(o),
              "{\n  \"name\": \"n\",\n  \"size\": 18446744073709551615,\n  \"items\": [],\n  \"kind\": \"cpu\",\n"
              "  \"offset\": null,\n  \"counts\": {},\n  \"on\": false\n}");
}

TEST(Codec, ReadsObjectsInAnyOrderAndArraysInFieldOrder) {
    // The unknown member extra is skipped with its whole array, and the integer 2 is accepted for
    // a float field.
    auto a = vh::json::read<demo::Inner>(vh::json::parse(R"({"ratio":2,"extra":[1],"count":7})"), {});
    EXPECT_EQ(a.count, 7u);
    EXPECT_EQ(a.ratio, 2.0f);
    auto b = vh::json::read<demo::Inner>(vh::json::parse("[9, 1.25]"), {});
    EXPECT_EQ(b.count, 9u);
    EXPECT_EQ(b.ratio, 1.25f);
    // size is null and offset is absent, the two ways an optional can stay empty.
    auto o = vh::json::read<demo::Outer>(
        vh::json::parse(R"({"name":"x","items":[],"kind":"gpu","counts":{"k":4},"on":true,"size":null})"), {});
    EXPECT_FALSE(o.size.has_value());
    EXPECT_FALSE(o.offset.has_value());
    EXPECT_EQ(o.kind, demo::Kind::gpu);
    ASSERT_EQ(o.counts.size(), 1u);
    EXPECT_EQ(o.counts[0].second, 4u);
}

TEST(Codec, RefusalTexts) {
    const struct {
        std::string text;
        // A pointer to one instance of read_error, so a single table can hold cases for both
        // record types. A default argument does not travel with a function pointer, hence the
        // source is passed explicitly in the loop.
        std::string (*read)(const std::string&, Source);
        std::string expected;
    } cases[] = {
        {R"({"ratio":1})", read_error<demo::Inner>, "missing field `count`"},
        {R"({"count":1.5,"ratio":1})", read_error<demo::Inner>, "invalid type: floating point `1.5`, expected u32"},
        {R"({"count":-1,"ratio":1})", read_error<demo::Inner>, "invalid value: integer `-1`, expected u32"},
        {R"({"count":4294967296,"ratio":1})", read_error<demo::Inner>,
         "invalid value: integer `4294967296`, expected u32"},
        {R"({"count":"a","ratio":1})", read_error<demo::Inner>, "invalid type: string \"a\", expected u32"},
        {R"({"count":true,"ratio":1})", read_error<demo::Inner>, "invalid type: boolean `true`, expected u32"},
        {R"({"count":1,"ratio":null})", read_error<demo::Inner>, "invalid type: null, expected f32"},
        {R"({"count":1,"ratio":[]})", read_error<demo::Inner>, "invalid type: sequence, expected f32"},
        {"5", read_error<demo::Inner>, "invalid type: integer `5`, expected struct Inner"},
        {"[1]", read_error<demo::Inner>, "invalid length 1, expected struct Inner with 2 elements"},
        {"[1,2,3]", read_error<demo::Inner>, "invalid length 3, expected fewer elements in array"},
        {R"(["a"])", read_error<demo::Inner>, "invalid length 1, expected struct Inner with 2 elements"},
        {R"(["a",1,2])", read_error<demo::Inner>, "invalid length 3, expected fewer elements in array"},
        {R"({"name":"x","items":{},"kind":"cpu","counts":{},"on":true})", read_error<demo::Outer>,
         "invalid type: map, expected a sequence"},
        {R"({"name":"x","items":[],"kind":"ram","counts":{},"on":true})", read_error<demo::Outer>,
         "unknown variant `ram`, expected one of `cpu`, `gpu` or `balanced`"},
        {R"({"name":"x","items":[],"kind":"cpu","counts":{},"on":true,"offset":2147483648})", read_error<demo::Outer>,
         "invalid value: integer `2147483648`, expected i32"},
    };
    // The numeric cases sit just past a limit: 4294967296 is 2^32, one more than a u32 holds, and
    // 2147483648 is 2^31, one more than an i32 holds. For arrays a wrong length is reported before
    // a wrong element, so ["a"] is called too short although its string is no number either.
    for (const auto& c : cases) EXPECT_EQ(c.read(c.text, Source::arguments), c.expected) << c.text;
}

TEST(Codec, RepeatedKeysLastWinsInArgumentsButAreRefusedInStoredFiles) {
    // The first count is unusable but is replaced by the later 2, so neither path may report a bad
    // value before it knows that no later member overrides it.
    const std::string text = R"({"count":"bad","ratio":1,"count":2})";
    EXPECT_EQ(vh::json::read<demo::Inner>(vh::json::parse(text), {}).count, 2u);
    vh::json::TextReader reader(text);
    EXPECT_EQ(vh::json::read<demo::Inner>(reader, {}).count, 2u);
    EXPECT_EQ(read_error<demo::Inner>(R"({"count":2,"ratio":1,"count":"bad"})"),
              "invalid type: string \"bad\", expected u32");
    // The first fault in the order of the members read.
    EXPECT_EQ(read_error<demo::Inner>(R"({"ratio":"r","count":"c","ratio":"late"})"),
              "invalid type: string \"c\", expected u32");
    // Both values of count are valid here, yet in a stored file the repetition alone is the fault.
    EXPECT_EQ(read_error<demo::Inner>(R"({"count":1,"ratio":1,"count":2})", Source::stored_file),
              "duplicate field `count`");
}

// A message quotes the start of a huge value, cut between two characters, never all of it.
TEST(Codec, MessagesQuoteABoundedPartOfAValue) {
    // Eight MiB of text, far more than a message may quote.
    const std::string huge(std::size_t(8) << 20, 'x');
    const std::string start(vh::json::max_quoted_bytes, 'x');
    EXPECT_EQ(read_error<demo::Inner>(R"({"ratio":1,"count":")" + huge + "\"}"),
              "invalid type: string \"" + start + "\u2026\", expected u32");
    EXPECT_EQ(read_error<demo::Outer>(R"({"name":"","items":[],"counts":{},"on":true,"kind":")" + huge + "\"}"),
              "unknown variant `" + start + "\u2026`, expected one of `cpu`, `gpu` or `balanced`");
    // "é" is two bytes: the cut never splits one.
    std::string accented;
    while (accented.size() < 2 * vh::json::max_quoted_bytes) accented += "\xC3\xA9";
    // The leading y shifts the two-byte characters by one, so the byte limit falls inside one of
    // them. The quote stops before that character, at 1 + (max_quoted_bytes - 2) bytes, one short
    // of the limit.
    EXPECT_EQ(vh::json::quoted_part("y" + accented),
              "y" + accented.substr(0, vh::json::max_quoted_bytes - 2) + "\u2026");
    // A text of exactly the limit is quoted whole and gets no ellipsis.
    EXPECT_EQ(vh::json::quoted_part(std::string(vh::json::max_quoted_bytes, 'q')),
              std::string(vh::json::max_quoted_bytes, 'q'));
}

TEST(Codec, StoredNumbersBeyondTheF32RangeAreRefused) {
    const auto ratio = [](const std::string& number) {
        return read_error<demo::Inner>(R"({"count":1,"ratio":)" + number + "}", Source::stored_file);
    };
    // The largest f32 is about 3.4028235e38, so 1e39 and -3.5e38 lie outside the range on either
    // side, although a double holds both.
    EXPECT_EQ(ratio("1e39"), "invalid value: floating point `1e39`, expected f32");
    EXPECT_EQ(ratio("-3.5e38"), "invalid value: floating point `-3.5e38`, expected f32");
    // The largest f32 as the writer prints it reads back.
    EXPECT_EQ(ratio("3.4028235e38"), "(no error)");
    // The same number passes when it comes from arguments, the default source: the range check
    // belongs to stored files.
    EXPECT_EQ(read_error<demo::Inner>(R"({"count":1,"ratio":1e39})"), "(no error)");
}

TEST(Codec, StoredFileErrorsCarryThePosition) {
    try {
        vh::json::from_stored_text<demo::Inner>("{\n  \"count\": \"x\",\n  \"ratio\": 1\n}");
        FAIL();
    } catch (const vh::json::ParseError& e) {
        // Column 14 is the closing quote of the refused value: two spaces, the seven bytes of the
        // quoted key, a colon, a space and then the three bytes of "x".
        EXPECT_EQ(std::string(e.what()), "invalid type: string \"x\", expected u32 at line 2 column 14");
    }
    try {
        vh::json::from_stored_text<demo::Inner>("{\"count\": 1,");
        FAIL();
    } catch (const vh::json::ParseError& e) {
        // The text ends after its twelfth byte, the comma, and the position names that last byte.
        EXPECT_EQ(std::string(e.what()), "EOF while parsing an object at line 1 column 12");
    }
}

TEST(Parse, RefusesMalformedText) {
    // Among these are a leading zero, a raw control byte in a string, text after a complete value,
    // a high surrogate without its partner, and C0 AF, an overlong form of the slash that UTF-8
    // forbids.
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "01", "1.", "\"\\x\"", "\"a\x01\"", "nul", "[1] 2",
                            "\"\\ud800\"", "\"\xC0\xAF\""}) {
        EXPECT_THROW(vh::json::parse(bad), vh::json::ParseError) << bad;
    }
}

// Strings are taken a run of plain bytes at a time: a special byte at any place of a run, and
// positions counted past the run.
TEST(Parse, ReadsStringsWhateverStandsWhereInThem) {
    // The two arrays run in parallel: specials holds the text as it stands in the JSON source,
    // decoded the bytes it must become. The same letter appears once as an escape and once as
    // plain UTF-8.
    const std::string_view specials[] = {"\\\"", "\\\\", "\\n", "\\u00e9", "\xC3\xA9", "\xF0\x9F\x98\x80", "~"};
    const std::string_view decoded[] = {"\"", "\\", "\n", "\xC3\xA9", "\xC3\xA9", "\xF0\x9F\x98\x80", "~"};
    // Each string has 19 plain bytes around the special one, at before it and 19 - at after it, so
    // the special moves through twenty positions while the amount of plain text stays the same.
    for (std::size_t at = 0; at < 20; ++at) {
        for (std::size_t i = 0; i < std::size(specials); ++i) {
            const std::string text =
                "\"" + std::string(at, 'a') + std::string(specials[i]) + std::string(19 - at, 'b') + "\"";
            EXPECT_EQ(vh::json::parse(text).as_string(),
                      std::string(at, 'a') + std::string(decoded[i]) + std::string(19 - at, 'b'))
                << text;
        }
        const std::string with_control = "\"" + std::string(at, 'a') + "\x01\"";
        try {
            vh::json::parse(with_control);
            // Unlike FAIL, this does not leave the test, so the remaining positions are still
            // tried.
            ADD_FAILURE() << with_control;
        } catch (const vh::json::ParseError& e) {
            // The opening quote is column 1 and at letters follow, so the control byte stands in
            // column at + 2; with at = 0 that is column 2.
            EXPECT_EQ(std::string(e.what()),
                      "control character (\\u0000-\\u001F) found while parsing a string at line 1 "
                      "column " +
                          std::to_string(at + 2));
        }
    }
    // A string may not end within a two-byte character, nor, as in the next check, without its
    // closing quote, even after a long plain run.
    EXPECT_THROW(vh::json::parse("\"" + std::string(40, 'a') + "\xC3\""), vh::json::ParseError);
    EXPECT_THROW(vh::json::parse("\"" + std::string(40, 'a')), vh::json::ParseError);
}

TEST(Parse, KeepsNumbersExact) {
    EXPECT_EQ(vh::json::parse("18446744073709551615").as_unsigned(), 18446744073709551615ull);
    // The lowest signed value is a case of its own: its magnitude, 2^63, does not fit a signed
    // 64-bit number, so it cannot be read as a positive one and then negated.
    EXPECT_EQ(vh::json::parse("-9223372036854775808").as_signed(), INT64_MIN);
    // 2^64 fits neither integer type and is kept as a floating point number instead of wrapping
    // round to 0.
    EXPECT_TRUE(vh::json::parse("18446744073709551616").is_float());
    // The surrogate pair d83d de00 stands for one character, U+1F600, and becomes four UTF-8 bytes
    // rather than two groups of three.
    EXPECT_EQ(vh::json::parse("\"\\u00e9\\ud83d\\ude00\"").as_string(), "\xC3\xA9\xF0\x9F\x98\x80");
}

}  // namespace

// Checks the escaped form byte for byte and then parses it back, so the writer and the parser must
// agree on each case. Quotes, backslashes and bytes below 0x20 are escaped, with short forms such
// as \n where JSON has them; DEL and UTF-8 sequences are copied as they are.
TEST(Writer, EscapesQuotesBackslashesAndControlCharactersAndCopiesTheRest) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", R"("")"},
        {"plain text", R"("plain text")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\Games\\cs2", R"("C:\\Games\\cs2")"},
        {"a\nb\tc\r\b\f", R"("a\nb\tc\r\b\f")"},
        {std::string_view("\x01x\x1f", 3), R"("\u0001x\u001f")"},
        {"\"", R"("\"")"},
        {"Прицел \xF0\x9F\x98\x80", "\"Прицел \xF0\x9F\x98\x80\""},
        // Eight bytes are looked at together: escapes in a later word and in the tail.
        {"cl_crosshairsize \"2\"", R"("cl_crosshairsize \"2\"")"},
        {"0123456789abcdef\\", R"("0123456789abcdef\\")"},
        {"01234567\x7f\x1f", "\"01234567\x7f\\u001f\""},
    };
    for (const auto& [text, json] : cases) {
        // The bracket shows that append_escaped adds to the text already there and writes the
        // surrounding quotes itself. It is cut off again with substr(1) before parsing, since an
        // unclosed array would be refused.
        std::string out = "[";
        vh::json::append_escaped(out, text);
        EXPECT_EQ(out, "[" + std::string(json)) << text;
        EXPECT_EQ(vh::json::parse(out.substr(1)).as_string(), text);
    }
}
