/*
 * Checks the encoding that turns each four bytes into five characters, and that generated keys
 * have a fixed length, a fixed alphabet and differ from one another.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string_view>

#include "host/invoke_key.hpp"

namespace vh::host {
namespace {

TEST(InvokeKey, Z85EncodesGroupsBigEndian) {
    // The reference vector of the Z85 format.
    const std::array<std::byte, 8> bytes = {std::byte{0x86}, std::byte{0x4F}, std::byte{0xD2}, std::byte{0x6F},
                                            std::byte{0xB5}, std::byte{0x59}, std::byte{0xF7}, std::byte{0x5B}};
    EXPECT_EQ(z85_encode(bytes), "HelloWorld");
    // The largest group, 4294967295, divided by 85 to the fourth power gives 82, the index of '%'
    // in the alphabet listed in the next test.
    const std::array<std::byte, 4> ones = {std::byte{0xFF}, std::byte{0xFF}, std::byte{0xFF}, std::byte{0xFF}};
    EXPECT_EQ(z85_encode(ones), "%nSc0");
    // Three bytes do not fill a group of four, and the encoder throws rather than padding them.
    const std::array<std::byte, 3> odd{};
    EXPECT_THROW(z85_encode(odd), std::invalid_argument);
}

TEST(InvokeKey, EachLaunchGetsTwentyAlphabetCharacters) {
    constexpr std::string_view alphabet =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
    // A set drops repeats, so eight entries at the end mean eight different keys.
    std::set<std::string> keys;
    for (int i = 0; i < 8; ++i) {
        const std::string key = make_invoke_key();
        ASSERT_EQ(key.size(), 20u);
        EXPECT_EQ(key.find_first_not_of(alphabet), std::string::npos) << key;
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 8u);
}

}  // namespace
}  // namespace vh::host
