#include <gtest/gtest.h>

#include "platform/registry_fallback.hpp"

namespace vh::platform::registry {
namespace {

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
    EXPECT_EQ(steam->subkeys, std::vector<std::string>{"apps"});
}

TEST(SteamRegistryFallback, AnswersOnlyBelowTheSteamKey) {
    EXPECT_FALSE(steam_registry_key(registry_vdf, "Software\\Valve"));
    EXPECT_FALSE(steam_registry_key(registry_vdf, "Software\\Valve\\Steam\\Apps\\0730"));
    EXPECT_FALSE(steam_registry_key("\"Registry\" { \"HKCU\" {", "Software\\Valve\\Steam"));
    EXPECT_TRUE(steam_registry_key(registry_vdf, "Software\\Valve\\Steam\\"));
}

}  // namespace
}  // namespace vh::platform::registry
