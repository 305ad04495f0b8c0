/*
 * Checks the WMI layer that other tests build on: the typed value, the scripted fake and the Linux
 * client. The value tests pin which stored types each accessor accepts, since the readers use a
 * refusal to fall back. The fake's tests fix its matching and replay rules, and the last test
 * checks which namespaces Linux answers for.
 */
#include <gtest/gtest.h>

#include "platform/linux/wmi_queries.hpp"
#include "support/fake_wmi.hpp"

namespace vh {
namespace {

using platform::wmi::Value;

TEST(WmiValue, KeepsTypesDistinct) {
    EXPECT_EQ(Value(std::uint32_t(7)).unsigned_32_or_64(), 7u);
    EXPECT_EQ(Value(std::uint64_t(1) << 40).unsigned_32_or_64(), std::uint64_t(1) << 40);
    // The accessor goes by stored type and not by magnitude, so a 16-bit or signed 7 is refused
    // although it would fit.
    EXPECT_FALSE(Value(std::uint16_t(7)).unsigned_32_or_64());
    EXPECT_FALSE(Value(std::int32_t(7)).unsigned_32_or_64());
    EXPECT_EQ(Value(std::int32_t(7)).non_negative_integer(), 7u);
    EXPECT_FALSE(Value(std::int64_t(-1)).non_negative_integer());
    // A boolean is not read as 1, nor is the text below parsed as a number.
    EXPECT_FALSE(Value(true).non_negative_integer());
    EXPECT_FALSE(Value("12").non_negative_integer());
    // A string literal converts to bool more readily than to std::string, so this also guards
    // against the text being stored as true.
    EXPECT_EQ(*Value("12").text(), "12");
    EXPECT_TRUE(Value().is_null());
}

TEST(FakeWmi, ScriptsAnswersFailuresAndCounts) {
    test::FakeWmi wmi;
    wmi.answer("ROOT\\CIMV2", "SELECT A FROM B", {{{"A", std::uint32_t(1)}}});
    // A second answer for the same query does not replace the first. Answers are handed out in
    // order and the last one repeats, hence 1, 2, 2 below.
    wmi.answer("ROOT\\CIMV2", "SELECT A FROM B", {{{"A", std::uint32_t(2)}}});
    wmi.fail_query("ROOT\\CIMV2", "SELECT C FROM D", "query refused");
    wmi.fail_connect("root\\wmi", "access denied");

    // Namespaces match without regard to case, but query text does not: the lower-case column
    // further down finds no script and fails.
    auto cimv2 = wmi.connect("root\\cimv2");
    ASSERT_TRUE(cimv2.connection);
    EXPECT_EQ(cimv2.connection->query("SELECT A FROM B").rows.at(0).at("A"), Value(std::uint32_t(1)));
    EXPECT_EQ(cimv2.connection->query("SELECT A FROM B").rows.at(0).at("A"), Value(std::uint32_t(2)));
    EXPECT_EQ(cimv2.connection->query("SELECT A FROM B").rows.at(0).at("A"), Value(std::uint32_t(2)));
    EXPECT_EQ(cimv2.connection->query("SELECT C FROM D").error, "query refused");
    EXPECT_FALSE(cimv2.connection->query("SELECT a FROM B").ok());
    EXPECT_EQ(wmi.runs("ROOT\\CIMV2", "SELECT A FROM B"), 3);

    auto smart = wmi.connect("root\\wmi");
    EXPECT_FALSE(smart.connection);
    EXPECT_EQ(smart.error, "access denied");
    // A namespace without any script cannot be connected to.
    EXPECT_FALSE(wmi.connect("root\\OpenHardwareMonitor").connection);
    EXPECT_EQ(wmi.connections("ROOT\\CIMV2"), 1);
}

TEST(LinuxWmi, ServesOnlyNamespacesWithALinuxCounterpart) {
    auto client = platform::wmi::make_linux_wmi(VARNHOLT_FIXTURES);
    EXPECT_TRUE(client->connect("ROOT\\CIMV2").connection);
    EXPECT_TRUE(client->connect("root\\wmi").connection);
    auto ohm = client->connect("root\\OpenHardwareMonitor");
    EXPECT_FALSE(ohm.connection);
    // Only the presence of an error text is required, not its wording.
    EXPECT_FALSE(ohm.error.empty());
    // The connect result is a temporary that ends with this statement, so the query result has to
    // be usable without it.
    auto unknown = client->connect("ROOT\\CIMV2").connection->query("SELECT Nothing FROM Win32_Nothing");
    EXPECT_FALSE(unknown.ok());
    EXPECT_TRUE(unknown.rows.empty());
}

}  // namespace
}  // namespace vh
