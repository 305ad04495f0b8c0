/*
 * Checks which host commands a window may call, which addresses may be opened, and how a version
 * text becomes numbers. The grants and the version come from a context built with an empty asset
 * table, so the configured values themselves are under test; changing them means changing the
 * expectations here.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/app_context.hpp"
#include "host/shell_plugin.hpp"

namespace vh::host {
namespace {

TEST(Grants, MainWindowMayCallExactlyTheGrantedHostCommands) {
    // The grants are kept as a value of their own, since the context they come from is a temporary
    // that ends with this statement.
    const Grants grants = build_app_context(AssetTable{}).grants;
    for (const char* allowed :
         {"plugin:window|set_size", "plugin:window|current_monitor", "plugin:window|show",
          "plugin:window|start_dragging", "plugin:window|internal_toggle_maximize", "plugin:event|listen",
          "plugin:event|unlisten", "plugin:dialog|open", "plugin:shell|open", "plugin:app|version"})
        EXPECT_TRUE(grants.allows(allowed, "main", true)) << allowed;
    // The match is exact: a capital letter or a trailing space turns a granted name into a
    // different, refused one.
    for (const char* refused :
         {"plugin:notification|notify", "plugin:dialog|message", "plugin:dialog|confirm", "plugin:fs|read_file",
          "plugin:window|set_title", "plugin:window|Show", "plugin:window|show ", "plugin:shell|execute"})
        EXPECT_FALSE(grants.allows(refused, "main", true)) << refused;
    // Another window or a page of another origin gets nothing.
    EXPECT_FALSE(grants.allows("plugin:window|show", "other", true));
    EXPECT_FALSE(grants.allows("plugin:window|show", "main", false));
    EXPECT_EQ(not_allowed_by_acl("plugin:dialog|message"), "Command plugin:dialog|message not allowed by ACL");
}

TEST(Grants, LinkOpenerAcceptsOnlyItsAddressPattern) {
    struct Case {
        const char* address;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.org/page", true},
        {"http://a.b", true},
        {"mailto:team@example.org", true},
        {"tel:12345", true},
        {"https:///x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://", false},
        {" https://example.org", false},
        {"https://a", false},
        {"https://a\nb", false},
        {"https://ab", true},
        {"HTTPS://example.org", false},
        {"tel:+123", false},
        {"mailto:_\r", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_openable_address(c.address), c.openable) << c.address;

    // No control character anywhere: C0, DEL and C1 (as UTF-8), at any place after the scheme.
    using namespace std::string_literals;
    for (const std::string& address :
         {"https://ab\r\nX-Evil: 1"s, "https://a.example/\0file:///etc/passwd"s, "https://a.example/\tx"s,
          "https://a.example/\x1b[2J"s, "https://a.example/\x7f"s, "https://a.example/\xc2\x85"s,
          "https://a.example/\xc2\x9f"s, "mailto:team@example.org\r\nBcc: all@example.org"s})
        EXPECT_FALSE(is_openable_address(address)) << address;
    // Characters next to C1 in UTF-8 are no control characters: U+00A0, U+00E9, U+0100.
    for (const std::string& address :
         {"https://a.example/\xc2\xa0"s, "https://a.example/caf\xc3\xa9"s, "https://a.example/\xc4\x80"s})
        EXPECT_TRUE(is_openable_address(address)) << address;

    // Checked in one pass: a very long address is refused at once, never walked.
    const std::string at_cap = "https://example.org/" + std::string(max_openable_address_bytes - 20, 'a');
    // The prefix is 20 bytes long, so at_cap has exactly max_openable_address_bytes bytes: the
    // limit itself is accepted and one byte more is refused.
    EXPECT_TRUE(is_openable_address(at_cap));
    EXPECT_FALSE(is_openable_address(at_cap + "a"));
    EXPECT_FALSE(is_openable_address("https://example.org/" + std::string(std::size_t(64) << 20, 'a')));
}

TEST(AppContext, VersionIsReadAsSemanticVersion) {
    const SemanticVersion v = build_app_context(AssetTable{}).identity.version;
    EXPECT_EQ(v.major, 0u);
    EXPECT_EQ(v.minor, 0u);
    EXPECT_EQ(v.patch, 13u);
    // Exactly three dot-separated numbers are taken; a leading zero, an empty part or a
    // pre-release suffix throws.
    for (const char* bad : {"", "1.2", "1.2.x", "01.2.3", "1.2.3-beta", "1..3"})
        EXPECT_THROW(parse_semantic_version(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace vh::host
