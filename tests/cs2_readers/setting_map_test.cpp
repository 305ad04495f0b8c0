/*
 * Checks that SettingMap keeps names in the order they were first set, writes them as JSON in that
 * order, and still compares equal whatever the order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/cs2/setting_map.hpp"
#include "json/codec.hpp"

namespace {

using vh::cs2::SettingMap;

TEST(SettingMap, ReplacedValuesKeepTheirPlace) {
    SettingMap settings;
    settings.set("volume", "0.5");
    settings.set("sensitivity", "2");
    settings.set("volume", "0.25000");  // longer: stored anew
    settings.set("sensitivity", "");  // shorter: written over the old value
    settings.set("fps_max", "400");
    settings.set("volume", "1");
    EXPECT_EQ(vh::json::to_text(settings), R"({"volume":"1","sensitivity":"","fps_max":"400"})");
    EXPECT_EQ(settings.at("volume"), "1");
    EXPECT_EQ(settings.find("missing"), std::nullopt);
    // A missing name gives an empty result from find but an exception from at.
    EXPECT_THROW(settings.at("missing"), std::out_of_range);

    settings.set("say", "\"gg\"\n");
    EXPECT_EQ(vh::json::to_text(settings), R"({"volume":"1","sensitivity":"","fps_max":"400","say":"\"gg\"\n"})");
}

TEST(SettingMap, ManyNamesAndAValueTakenFromItself) {
    SettingMap settings;
    for (int i = 0; i < 5000; ++i) settings.set("cl_setting_" + std::to_string(i), std::to_string(i));
    // The value comes out of the map being changed, so set must store it correctly even if adding
    // the name makes the map's own storage grow.
    settings.set("copy", settings.at("cl_setting_4999"));
    ASSERT_EQ(settings.size(), 5001u);
    // A step of 7 samples names across the whole range.
    for (int i = 0; i < 5000; i += 7) EXPECT_EQ(settings.at("cl_setting_" + std::to_string(i)), std::to_string(i));
    EXPECT_EQ(settings.at("copy"), "4999");
}

TEST(SettingMap, EqualityIgnoresOrder) {
    EXPECT_EQ((SettingMap{{"a", "1"}, {"b", "2"}}), (SettingMap{{"b", "2"}, {"a", "1"}}));
    EXPECT_NE((SettingMap{{"a", "1"}, {"b", "2"}}), (SettingMap{{"a", "1"}, {"b", "3"}}));
    // One map is contained in the other, so comparing just the left side's names would wrongly
    // call them equal.
    EXPECT_NE((SettingMap{{"a", "1"}}), (SettingMap{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(SettingMap{}, SettingMap{});
}

}  // namespace
