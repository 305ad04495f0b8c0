#include <gtest/gtest.h>

#include "commands/prosettings/player_address.hpp"

#include <string_view>

namespace {

using vh::prosettings::is_player_page_address;

TEST(PlayerAddress, AcceptsOnlyTheSitesPlayerPages) {
    const struct {
        // Held as a C string, so a row ends at its first NUL; an address with a NUL inside cannot
        // be written here.
        const char* address;
        const char* host;
        bool accepted;
    } cases[] = {
        {"https://prosettings.example/players/alpha/", "prosettings.example", true},
        {"http://prosettings.example/players/alpha", "prosettings.example", true},
        {"https://www.prosettings.example/players/alpha/", "prosettings.example", true},
        {"HTTPS://ProSettings.Example/players/alpha?tab=mouse#top", "prosettings.example", true},
        {"http://127.0.0.1:8080/players/alpha", "127.0.0.1:8080", true},
        {"https://prosettings.example/players/", "prosettings.example", true},
        // The site named anywhere but in the authority.
        {"https://other.example/?q=prosettings.example/players/", "prosettings.example", false},
        {"https://other.example/prosettings.example/players/alpha", "prosettings.example", false},
        {"https://prosettings.example.other.example/players/alpha", "prosettings.example", false},
        {"https://evilprosettings.example/players/alpha", "prosettings.example", false},
        {"https://prosettings.example@other.example/players/alpha", "prosettings.example", false},
        {"https://user@prosettings.example/players/alpha", "prosettings.example", false},
        {"https://www.www.prosettings.example/players/alpha", "prosettings.example", false},
        // Scheme, port and path.
        {"ftp://prosettings.example/players/alpha", "prosettings.example", false},
        {"file://prosettings.example/players/alpha", "prosettings.example", false},
        {"prosettings.example/players/alpha", "prosettings.example", false},
        {"//prosettings.example/players/alpha", "prosettings.example", false},
        {"https://prosettings.example:8443/players/alpha", "prosettings.example", false},
        {"http://127.0.0.1/players/alpha", "127.0.0.1:8080", false},
        {"http://127.0.0.1:9090/players/alpha", "127.0.0.1:8080", false},
        {"https://prosettings.example/Players/alpha", "prosettings.example", false},
        {"https://prosettings.example/teams/players/alpha", "prosettings.example", false},
        {"https://prosettings.example/players", "prosettings.example", false},
        {"https://prosettings.example?/players/alpha", "prosettings.example", false},
        {"https://prosettings.example#/players/alpha", "prosettings.example", false},
        {" https://prosettings.example/players/alpha", "prosettings.example", false},
        // The path as it is requested: dot segments resolved, control characters refused.
        {"https://prosettings.example/players/./alpha", "prosettings.example", true},
        {"https://prosettings.example/players/alpha/../beta/", "prosettings.example", true},
        {"https://prosettings.example/teams/../players/alpha", "prosettings.example", true},
        {"https://prosettings.example/players/alpha/..", "prosettings.example", true},
        {"https://prosettings.example/players/x/..?q=1", "prosettings.example", true},
        {"https://prosettings.example/players/../etc/passwd", "prosettings.example", false},
        {"https://prosettings.example/players/..", "prosettings.example", false},
        {"https://prosettings.example/players/./../etc/passwd", "prosettings.example", false},
        {"https://prosettings.example/players/alpha/../../etc/passwd", "prosettings.example", false},
        {"https://prosettings.example/players/%2e%2e/etc/passwd", "prosettings.example", false},
        {"https://prosettings.example/players/.%2E/etc/passwd", "prosettings.example", false},
        {"https://prosettings.example/players/.../x", "prosettings.example", true},
        {"https://prosettings.example/players/alpha\n", "prosettings.example", false},
        {"https://prosettings.example/players/al\tpha", "prosettings.example", false},
        {"https://prosettings.example/players/alpha\x7f", "prosettings.example", false},
        {"", "prosettings.example", false},
        {"https:///players/alpha", "", false},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the address is
    // printed to tell which row failed.
    for (const auto& c : cases) EXPECT_EQ(is_player_page_address(c.address, c.host), c.accepted) << c.address;
    // A NUL would cut the address where the client reads it.
    using namespace std::string_view_literals;
    // The sv suffix keeps the whole length of the literal, so the function sees the NUL and the
    // text behind it.
    EXPECT_FALSE(
        is_player_page_address("https://prosettings.example/players/nul\0/../../etc/passwd"sv, "prosettings.example"));
}

}  // namespace
