#include <gtest/gtest.h>

#include <string>

#include "commands/prosettings/page_scraper.hpp"
#include "json/codec.hpp"
#include "support/temp_dir.hpp"

namespace {

using vh::prosettings::CellTable;
using vh::prosettings::parse_pro_player_page;

std::string scrape(const std::string& page, const std::string& address = "https://site/players/x") {
    return vh::json::to_text(parse_pro_player_page(page, address));
}

CellTable cells_of(const std::string& page) { return parse_pro_player_page(page, "").raw_fields; }

std::string cell(const std::string& label, const std::string& inner) {
    return "<tr data-field=\"" + label + "\"><td>" + inner + "</td></tr>\n";
}

TEST(PageScraper, ReadsEveryFieldOfAPlayerPage) {
    const std::string page = vh::test::read_all(std::string(VARNHOLT_FIXTURES) + "/prosettings/player_page.html");
    EXPECT_EQ(scrape(page, "https://site/players/alpha"),
              R"({"player_name":"Alpha","team":"Team Nord","source_url":"https://site/players/alpha",)"
              R"("raw_fields":{"aspect_ratio":"4:3","cl_crosshair_drawoutline":"Yes",)"
              R"("cl_crosshair_outlinethickness":"1","cl_crosshair_recoil":"Enabled","cl_crosshair_t":"false",)"
              R"("cl_crosshairalpha":"200","cl_crosshaircolor":"Cyan","cl_crosshaircolor_b":"255",)"
              R"("cl_crosshaircolor_g":"255","cl_crosshaircolor_r":"0","cl_crosshairdot":"No",)"
              R"("cl_crosshairgap":"-3","cl_crosshairsize":"2","cl_crosshairstyle":"Classic Static",)"
              R"("cl_crosshairthickness":"0.5","cl_crosshairusealpha":"1","cl_fixedcrosshairgap":"3",)"
              R"("display_mode":"Fullscreen","dpi":"800","edpi":"1000","hz":"1000","max_fps":"400",)"
              R"("resolution":"1280 x 960","scaling_mode":"Stretched","sensitivity":"1.25","team":"Team Nord",)"
              R"("viewmodel_fov":"68","viewmodel_offset_x":"2.5","viewmodel_offset_y":"0",)"
              R"("viewmodel_offset_z":"-1.5","windows_sensitivity":"6","zoom_sensitivity_ratio_mouse":"1.0"},)"
              R"("dpi":800,"sensitivity":1.25,"edpi":1000.0,"polling_rate":1000,"zoom_sensitivity":1.0,)"
              R"("windows_sensitivity":6,"crosshair_style":4,"crosshair_size":2.0,"crosshair_gap":-3.0,)"
              R"("crosshair_thickness":0.5,"crosshair_dot":false,"crosshair_color":4,"crosshair_color_r":0,)"
              R"("crosshair_color_g":255,"crosshair_color_b":255,"crosshair_alpha":200,"crosshair_outline":true,)"
              R"("crosshair_outline_thickness":1.0,"crosshair_t_style":false,"crosshair_use_alpha":true,)"
              R"("crosshair_recoil":true,"crosshair_share_code":"CSGO-aBcDe-FgHiJ-kLmNo-PqRsT-uVwXy",)"
              R"("fixed_crosshair_gap":3.0,"resolution_w":1280,"resolution_h":960,"aspect_ratio":"4:3",)"
              R"("display_mode":"Fullscreen","scaling_mode":"Stretched","viewmodel_fov":68.0,)"
              R"("viewmodel_offset_x":2.5,"viewmodel_offset_y":0.0,"viewmodel_offset_z":-1.5})");
}

TEST(PageScraper, NothingRecognisedGivesTheEmptyRecord) {
    const std::string empty =
        R"({"player_name":"Unknown","team":"","source_url":"u","raw_fields":{},"dpi":null,"sensitivity":null,)"
        R"("edpi":null,"polling_rate":null,"zoom_sensitivity":null,"windows_sensitivity":null,)"
        R"("crosshair_style":null,"crosshair_size":null,"crosshair_gap":null,"crosshair_thickness":null,)"
        R"("crosshair_dot":null,"crosshair_color":null,"crosshair_color_r":null,"crosshair_color_g":null,)"
        R"("crosshair_color_b":null,"crosshair_alpha":null,"crosshair_outline":null,)"
        R"("crosshair_outline_thickness":null,"crosshair_t_style":null,"crosshair_use_alpha":null,)"
        R"("crosshair_recoil":null,"crosshair_share_code":null,"fixed_crosshair_gap":null,"resolution_w":null,)"
        R"("resolution_h":null,"aspect_ratio":null,"display_mode":null,"scaling_mode":null,"viewmodel_fov":null,)"
        R"("viewmodel_offset_x":null,"viewmodel_offset_y":null,"viewmodel_offset_z":null})";
    EXPECT_EQ(scrape("", "u"), empty);
    EXPECT_EQ(scrape("<html><head><title>404 Not Found</title></head><body>Gone</body></html>", "u"), empty);
}

TEST(PageScraper, PlayerNameFromTheTitle) {
    const struct {
        const char* page;
        const char* name;
    } cases[] = {
        {"<title>Alpha CS2 Settings</title>", "Alpha"},
        {"<title>Alpha cs2 config</title>", "Alpha"},
        {"<title>  Beta &amp; <b>Co</b> CS2</title>", "Beta &amp; <b>Co</b>"},
        {"<title>Alpha settings</title>", "Unknown"},
        // The end marker is searched to the end of the page, past the title.
        {"<title>Alpha</title><p>Best CS2 setups</p>", "Alpha</title><p>Best"},
        {"<p> CS2 </p><title>Gamma</title>", "Unknown"},
    };
    for (const auto& c : cases) EXPECT_EQ(vh::prosettings::player_name_from_page(c.page), c.name) << c.page;
}

TEST(PageScraper, TeamFromItsCellOrTheDescription) {
    const std::string description = R"(<meta name="description" content="Alpha is a professional player">)";
    EXPECT_EQ(parse_pro_player_page(description + cell("team", "Nord"), "").team, "Nord");
    EXPECT_EQ(parse_pro_player_page(description, "").team, "Alpha");
    // A one-word description runs on to the next blank anywhere in the page.
    EXPECT_EQ(parse_pro_player_page(R"(<meta name="description" content="Alpha"><link rel="x">)", "").team,
              "Alpha\"><link");
    EXPECT_EQ(parse_pro_player_page(R"(<meta name="description" content="Alpha">)", "").team, "");
}

TEST(PageScraper, ShareCodeIsTheFirstLongEnoughCsgoRun) {
    const std::string code34 = "CSGO-" + std::string(29, 'a');
    const struct {
        std::string page;
        std::optional<std::string> code;
    } cases[] = {
        {"<p>" + code34 + "<br>", code34},
        {"x CSGO-abcde y", std::nullopt},  // 10 bytes
        {"CSGO-abcdef", "CSGO-abcdef"},  // 11 bytes, up to the end of the page
        {"<script>s='CSGO-first-code'</script> CSGO-second-code", "CSGO-first-code"},
        {"CSGO-ab) then CSGO-abcdefghijkl", std::nullopt},
        {"(CSGO-abc\xC2\xA0"
         "defghij)",
         std::nullopt},  // stops at a no-break space
        {"CSGO-\xE2\x82\xAC\xE2\x82\xAC\"", "CSGO-\xE2\x82\xAC\xE2\x82\xAC"},  // 11 bytes in two characters
        {"no code here", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(vh::prosettings::share_code_from_page(c.page), c.code) << c.page;
}

TEST(LabelledCells, CollectsTheFirstNonEmptyCellOfEachLabel) {
    const struct {
        std::string page;
        CellTable cells;
    } cases[] = {
        // Markup and white space (Unicode too) around the value go.
        {cell("dpi", " \xC2\xA0<b> 800 </b>\xE3\x80\x80\n"), {{"dpi", "800"}}},
        {cell("a", "1 > 2 <not closed"), {{"a", "1  2"}}},
        // An empty cell is never stored, so a later one still can be; the first stored wins.
        {cell("dpi", "<i></i> ") + cell("dpi", "400") + cell("dpi", "800"), {{"dpi", "400"}}},
        // Labels are taken as written; an empty label is no label.
        {cell("DPI ", "1") + cell("", "2"), {{"DPI ", "1"}}},
        // A cell with attributes is no cell; the next plain one inside the window is.
        {R"(<tr data-field="dpi"><td class="v">800</td></tr>)", {}},
        {R"(<tr data-field="dpi"><td class="v">800</td><td>900</td></tr>)", {{"dpi", "900"}}},
        // Labels before one cell share it.
        {R"(<tr data-field="a" data-field="b"><td>7</td>)", {{"a", "7"}, {"b", "7"}}},
        // No closing tag anywhere after the cell: dropped.
        {R"(<tr data-field="a"><td>7)", {}},
        // A label whose quote never closes ends the collection; earlier cells stay.
        {cell("a", "1") + R"(<tr data-field="b><td>2</td>)", {{"a", "1"}}},
        // An unclosed cell ends where the next cell opens.
        {R"(<tr data-field="a"><td>one <tr data-field="b"><td>two</td>)", {{"a", "one"}, {"b", "two"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(cells_of(c.page), c.cells) << c.page;
}

TEST(LabelledCells, CellMustStartWithin512BytesOfTheMarker) {
    auto page_with_gap = [](std::size_t gap) {
        // The marker (12 bytes) + "a" + quote + gap, then the cell.
        return "data-field=\"a\"" + std::string(gap, ' ') + "<td>x</td>";
    };
    EXPECT_EQ(cells_of(page_with_gap(512 - 14 - 4)), (CellTable{{"a", "x"}}));  // "<td>" ends at byte 512
    EXPECT_TRUE(cells_of(page_with_gap(512 - 14 - 3)).empty());

    // A window end inside a multi-byte character ends the window on a character boundary.
    const std::string euro = "\xE2\x82\xAC";
    const std::string inside = "data-field=\"a\"" + std::string(492, ' ') + "<td>" + euro + "</td>";
    ASSERT_EQ(inside.find(euro), 510u);  // the window's end, 512, cuts the euro sign
    EXPECT_EQ(cells_of(inside), (CellTable{{"a", euro}}));
    const std::string cut = "data-field=\"a\"" + std::string(496, ' ') + euro + "<td>1</td>";
    ASSERT_EQ(cut.find(euro), 510u);
    EXPECT_TRUE(cells_of(cut).empty());
    // Not UTF-8 at all (a direct call): still no failure.
    EXPECT_TRUE(cells_of("data-field=\"a\"" + std::string(600, '\x80') + "<td>1</td>").empty());
}

TEST(LabelledCells, HostilePagesStayLinear) {
    // Each shape would be quadratic with a rescan per label; here they finish at once.
    std::string unclosed;
    for (int i = 0; i < 100000; ++i) unclosed += "data-field=\"l" + std::to_string(i) + "\"<td>";
    EXPECT_TRUE(cells_of(unclosed).empty());

    std::string nested = "<td>";
    for (int i = 0; i < 100000; ++i) nested += "<tr data-field=\"n" + std::to_string(i) + "\"><td>v";
    nested += std::string(1 << 20, 'z') + "</td>";
    const CellTable cells = cells_of(nested);
    EXPECT_EQ(cells.size(), 100000u);
    EXPECT_EQ(cells.at("n0"), "v");
    EXPECT_EQ(cells.at("n99999").size(), 1u + (1u << 20));
}

}  // namespace
