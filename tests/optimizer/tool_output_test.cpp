/*
 * Checks how single facts are picked out of the printed text of Windows command-line tools,
 * without running a tool. The tests walk tables of raw output with the expected result, and a
 * failing row prints its raw text. Three of the parsers answer nullopt when they find nothing
 * usable, while the one for paths answers an empty list.
 */
#include <gtest/gtest.h>

#include "commands/optimizer/tool_output.hpp"

namespace {

using namespace vh::optimizer;

// A second colon ends the word as a blank does, so `GUID: abc:def` gives `abc`.
TEST(ToolOutput, ActiveSchemeGuidIsTheFirstWordAfterTheFirstColon) {
    const struct {
        const char* out;
        std::optional<std::string> guid;
    } cases[] = {
        {"Power Scheme GUID:  381b4222-f694-41f0-9685-ff5bb260df2e  (Balanced)\r\n",
         "381b4222-f694-41f0-9685-ff5bb260df2e"},
        {"GUID: abc:def", "abc"},
        {"no colon here", std::nullopt},
        {"GUID:   \r\n", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_active_scheme_guid(c.out), c.guid) << c.out;
}

// A number that cannot be read is passed over, and the search goes on: in the row ending in
// 0x00000064 the signs, the nine digits and the missing or wrong digits are skipped until 0x64
// gives 100.
TEST(ToolOutput, AcValueIndexComesFromTheFirstReadableHexNumber) {
    const struct {
        const char* out;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {"    GUID Alias: CPMINCORES\r\n    Current AC Power Setting Index: 0x00000000\r\n"
         "    Current DC Power Setting Index: 0x00000064\r\n",
         0},
        {"Minimum Possible Setting: 0x+1f\n", 31},
        {"a: 0x-1\nb: 0x123456789\nc: 0x\nd: 0x+\ne: 0xzz\nf: 0x00000064\n", 100},
        {"Index: 0xffffffff", 4294967295u},
        {"Index: 0x1 0x2", 1},
        {"nothing", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_ac_value_index(c.out), c.value) << c.out;
}

// An unknown type such as `9 ODD` does not end the search, so the START_TYPE line after it answers
// `system`.
TEST(ToolOutput, ServiceStartTypeFromTheFirstStartTypeLineThatNamesOne) {
    const struct {
        const char* out;
        std::optional<std::string> type;
    } cases[] = {
        {"SERVICE_NAME: SysMain\r\n        START_TYPE         : 2   AUTO_START  (DELAYED)\r\n", "auto"},
        {"        START_TYPE         : 4   DISABLED AUTO_START\n", "disabled"},
        {"        START_TYPE         : 3   DEMAND_START\n", "demand"},
        {"start_type : 2 AUTO_START\n", std::nullopt},  // the label must be upper case
        {"        START_TYPE : 9 ODD\n        START_TYPE : 1 SYSTEM_START\n", "system"},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_service_start_type(c.out), c.type) << c.out;
}

TEST(ToolOutput, WherePathsAreTheTrimmedNonEmptyLines) {
    EXPECT_EQ(parse_where_paths("C:\\Games\\cs2.exe  \r\n\r\n  D:\\cs2.exe\n"),
              (std::vector<std::string>{"C:\\Games\\cs2.exe", "D:\\cs2.exe"}));
    EXPECT_TRUE(parse_where_paths("").empty());
}

}  // namespace
