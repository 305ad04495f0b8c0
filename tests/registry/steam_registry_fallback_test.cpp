/*
 * Checks the keys answered from Steam's own registry.vdf, a text file of nested named blocks. Most
 * tests hand text straight to steam_registry_key, which walks the blocks down to the asked path
 * and returns that block's values and subkey names, or nothing. The last test goes through
 * steam_fallback_key, which finds the file under HOME, so it points HOME at a temporary folder and
 * sets it back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/registry_fallback.hpp"
#include "support/cost.hpp"
#include "support/temp_dir.hpp"

namespace vh::platform::registry {
namespace {

// Holds a comment, escaped quotes and a lower-case "apps", which the tests ask for as "Apps".
constexpr std::string_view registry_vdf = R"("Registry"
{
	"HKCU"
	{
		"Software"
		{
			"Valve"
			{
				"Steam"
				{
					"AutoLoginUser"		"player"
					"SourceModInstallPath"		"/home/p/.steam/steamapps/sourcemods"
					// comment line
					"apps"
					{
						"730"
						{
							"Cloud"		"1"
							"Updating"		"0"
							"name"		"say \"hi\""
						}
					}
				}
			}
		}
	}
}
)";

TEST(SteamRegistryFallback, NumbersReadAsDwordsTextsAsText) {
    auto app = steam_registry_key(registry_vdf, "Software\\Valve\\Steam\\Apps\\730");
    ASSERT_TRUE(app);
    ASSERT_EQ(app->values.size(), 3u);
    EXPECT_EQ(app->values[0], (NamedValue{"Cloud", Value::dword(1)}));
    EXPECT_EQ(app->values[1], (NamedValue{"Updating", Value::dword(0)}));
    EXPECT_EQ(app->values[2], (NamedValue{"name", Value::text("say \"hi\"")}));

    auto steam = steam_registry_key(registry_vdf, "SOFTWARE\\valve\\steam");
    ASSERT_TRUE(steam);
    EXPECT_EQ(steam->values[0], (NamedValue{"AutoLoginUser", Value::text("player")}));
    // The name is given as the file spells it, not as callers usually write it.
    EXPECT_EQ(steam->subkeys, std::vector<std::string>{"apps"});
}

TEST(SteamRegistryFallback, AnswersOnlyBelowTheSteamKey) {
    EXPECT_FALSE(steam_registry_key(registry_vdf, "Software\\Valve"));
    // Key names are compared as text, so "0730" is not "730".
    EXPECT_FALSE(steam_registry_key(registry_vdf, "Software\\Valve\\Steam\\Apps\\0730"));
    // The text ends before the Steam block is reached, which gives no key rather than an error.
    EXPECT_FALSE(steam_registry_key("\"Registry\" { \"HKCU\" {", "Software\\Valve\\Steam"));
    // A backslash at the end of the path is ignored.
    EXPECT_TRUE(steam_registry_key(registry_vdf, "Software\\Valve\\Steam\\"));
}

std::string repeated(std::size_t n, const std::function<std::string(std::size_t)>& piece) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += piece(i);
    return text;
}

TEST(SteamRegistryFallback, ReadingIsLinearWhateverTheNesting) {
    const std::string to_steam = "\"Registry\"{\"HKCU\"{\"Software\"{\"Valve\"{\"Steam\"{";
    const struct {
        const char* shape;
        std::function<std::string(std::size_t)> make;
    } shapes[] = {
        {"open braces", [](std::size_t n) { return std::string(n * 10, '{'); }},
        {"named blocks nested below the key",
         [&](std::size_t n) { return to_steam + repeated(n, [](std::size_t) { return "\"k\"{"; }); }},
        {"blocks off the way",
         [](std::size_t n) { return repeated(n, [](std::size_t) { return "\"Other\"{\"a\" \"1\"}"; }); }},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.shape);
        // The key found does not matter here, just how the time grows with the text.
        test::expect_linear(
            shape.make, [](const std::string& text) { (void)steam_registry_key(text, "Software\\Valve\\Steam"); }, 2000,
            24);
    }
}

TEST(SteamRegistryFallback, FileIsReadAgainOnlyWhenChangedAndNotBeyondItsCap) {
    test::TempDir home;
    const char* old_home = std::getenv("HOME");
    // Copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string saved_home = old_home ? old_home : "";
    ::setenv("HOME", home.str().c_str(), 1);
    // "none" means no key or a key without values, and an empty string means a first value that is
    // not text.
    auto language = [] {
        auto key = steam_fallback_key("Software\\Valve\\Steam");
        return key && !key->values.empty() ? key->values[0].value.as_text().value_or("") : "none";
    };
    auto write_language = [&](const std::string& value, std::size_t padding = 0) {
        home.write(".steam/registry.vdf.new", "\"Registry\"{\"HKCU\"{\"Software\"{\"Valve\"{\"Steam\"{\"language\" \"" +
                                                  value + "\"}}}}}" + std::string(padding, '\n'));
        // The rename swaps in a complete new file instead of changing the old one in place.
        std::filesystem::rename(home.path() / ".steam/registry.vdf.new", home.path() / ".steam/registry.vdf");
    };
    write_language("english");
    EXPECT_EQ(language(), "english");
    // "russian" is as long as "english", so the file's size stays the same and cannot be what
    // reveals the change.
    write_language("russian");
    EXPECT_EQ(language(), "russian");
    // 3 << 20 adds 3145728 line feeds after valid text, so only the size can be the reason for
    // "none". The "russian" read before must not be returned either.
    write_language("german", 3 << 20);
    EXPECT_EQ(language(), "none");

    // A Flatpak install keeps its registry in its own ".steam" folder.
    home.write(".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/libraryfolders.vdf", "");
    home.write(".var/app/com.valvesoftware.Steam/.steam/registry.vdf",
               "\"Registry\"{\"HKCU\"{\"Software\"{\"Valve\"{\"Steam\"{\"language\" \"polish\"}}}}}");
    // The oversized file is still in the home's ".steam", so this answer can only come from the
    // Flatpak folder.
    EXPECT_EQ(language(), "polish");
    ::setenv("HOME", saved_home.c_str(), 1);
}

}  // namespace
}  // namespace vh::platform::registry
