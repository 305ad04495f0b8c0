/*
 * Builds the table of labelled cells once, then fills the settings by looking up a label and
 * applying a rule from cell_rules. The player name and share code come from the raw page text
 * instead, and the team uses the page only when the table has no team cell. A missing cell gives
 * null, and so does a number that does not parse. What is returned owns its text, so the page may
 * be freed afterwards.
 */
#include "commands/prosettings/page_scraper.hpp"

#include "commands/prosettings/cell_rules.hpp"
#include "commands/prosettings/cell_table.hpp"
#include "commands/prosettings/page_text.hpp"

namespace vh::prosettings {
namespace {

// Matched byte for byte, so the attributes must stand in this order with this spacing. It ends
// with the opening quote, so the text found starts at the content itself.
constexpr std::string_view description_marker = "name=\"description\" content=\"";
constexpr std::string_view share_code_prefix = "CSGO-";
constexpr std::size_t share_code_min_bytes = 11;

// Applies `rule` to the cell of `label`; null when the page has no such cell.
template <class Rule>
auto read_cell(const CellTable& cells, std::string_view label, Rule rule) {
    using Result = decltype(rule(std::string_view()));
    using Value = std::conditional_t < requires(Result r) { r.has_value(); }
    , Result, std::optional < Result >> ;
    // Value is the rule's own result type when that is already an optional, otherwise an optional
    // around it. So parse_unsigned does not become a nested optional, and parse_flag gives three
    // answers: null for no cell, or the true or false read from it.
    const auto found = cells.find(label);
    if (found == cells.end()) return Value();
    return Value(rule(found->second));
}

// Copies the text. collect_labelled_cells stores no empty cell, so a text setting is either null
// or non-empty.
std::string text_rule(std::string_view text) { return std::string(text); }

}  // namespace

std::string player_name_from_page(std::string_view page) {
    std::optional<std::string> name = text_between(page, "<title>", " CS2");
    // text_between compares exact bytes, so each spelling needs its own search; " Cs2" would match
    // neither.
    if (!name) name = text_between(page, "<title>", " cs2");
    if (!name) return "Unknown";
    return std::string(trim_white_space(*name));
}

std::string team_from_page(std::string_view page, const CellTable& cells) {
    // A stored cell is never empty, so a team cell that is found is final.
    if (const auto team = cells.find("team"); team != cells.end()) return team->second;
    // The word needs a blank after it: content starting "Alpha plays" gives "Alpha".
    if (const auto word = text_between(page, description_marker, " ")) return std::string(trim_white_space(*word));
    return "";
}

std::optional<std::string> share_code_from_page(std::string_view page) {
    const std::size_t start = page.find(share_code_prefix);
    if (start == std::string_view::npos) return std::nullopt;
    // Starts at the prefix, none of whose characters ends a run, so the code returned includes
    // "CSGO-".
    std::size_t end = start;
    while (end < page.size()) {
        const char c = page[end];
        if (c == '"' || c == '\'' || c == ')' || c == '<' || white_space_length_at(page, end) > 0) break;
        ++end;
    }
    // The length counts the prefix: "CSGO-ABCDE" has 10 bytes and is refused, "CSGO-ABCDEF" has 11
    // and passes. Nothing else about its form is checked.
    if (end - start < share_code_min_bytes) return std::nullopt;
    return std::string(page.substr(start, end - start));
}

ProPlayerSettings parse_pro_player_page(std::string_view page, std::string_view address) {
    ProPlayerSettings s;
    // Must come first, because the team and every read_cell below look in this table. It also goes
    // out with the result, so text that a rule refuses can still be seen there.
    s.raw_fields = collect_labelled_cells(page);
    const CellTable& cells = s.raw_fields;
    s.player_name = player_name_from_page(page);
    s.team = team_from_page(page, cells);
    s.source_url = std::string(address);
    s.crosshair_share_code = share_code_from_page(page);

    // The whole cell must be a number: "800 DPI" gives null here, while raw_fields keeps the text.
    s.dpi = read_cell(cells, "dpi", parse_unsigned);
    s.sensitivity = read_cell(cells, "sensitivity", parse_decimal);
    s.edpi = read_cell(cells, "edpi", parse_decimal);
    s.polling_rate = read_cell(cells, "hz", parse_unsigned);
    s.zoom_sensitivity = read_cell(cells, "zoom_sensitivity_ratio_mouse", parse_decimal);
    s.windows_sensitivity = read_cell(cells, "windows_sensitivity", parse_unsigned);
    s.crosshair_style = read_cell(cells, "cl_crosshairstyle", crosshair_style_from_name);
    s.crosshair_size = read_cell(cells, "cl_crosshairsize", parse_decimal);
    s.crosshair_gap = read_cell(cells, "cl_crosshairgap", parse_decimal);
    s.crosshair_thickness = read_cell(cells, "cl_crosshairthickness", parse_decimal);
    s.crosshair_dot = read_cell(cells, "cl_crosshairdot", parse_flag);
    s.crosshair_color = read_cell(cells, "cl_crosshaircolor", crosshair_color_from_name);
    // The three channels are read whatever the colour index says, and are limited only to 32 bits.
    s.crosshair_color_r = read_cell(cells, "cl_crosshaircolor_r", parse_unsigned);
    s.crosshair_color_g = read_cell(cells, "cl_crosshaircolor_g", parse_unsigned);
    s.crosshair_color_b = read_cell(cells, "cl_crosshaircolor_b", parse_unsigned);
    s.crosshair_alpha = read_cell(cells, "cl_crosshairalpha", parse_unsigned);
    s.crosshair_outline = read_cell(cells, "cl_crosshair_drawoutline", parse_flag);
    s.crosshair_outline_thickness = read_cell(cells, "cl_crosshair_outlinethickness", parse_decimal);
    s.crosshair_t_style = read_cell(cells, "cl_crosshair_t", parse_flag);
    s.crosshair_use_alpha = read_cell(cells, "cl_crosshairusealpha", parse_flag);
    s.crosshair_recoil = read_cell(cells, "cl_crosshair_recoil", parse_flag);
    s.fixed_crosshair_gap = read_cell(cells, "cl_fixedcrosshairgap", parse_decimal);
    // One cell fills two settings. A missing cell becomes an empty Resolution, so both end up
    // null.
    const Resolution resolution = read_cell(cells, "resolution", parse_resolution).value_or(Resolution{});
    s.resolution_w = resolution.width;
    s.resolution_h = resolution.height;
    s.aspect_ratio = read_cell(cells, "aspect_ratio", text_rule);
    s.display_mode = read_cell(cells, "display_mode", text_rule);
    s.scaling_mode = read_cell(cells, "scaling_mode", text_rule);
    s.viewmodel_fov = read_cell(cells, "viewmodel_fov", parse_decimal);
    s.viewmodel_offset_x = read_cell(cells, "viewmodel_offset_x", parse_decimal);
    s.viewmodel_offset_y = read_cell(cells, "viewmodel_offset_y", parse_decimal);
    s.viewmodel_offset_z = read_cell(cells, "viewmodel_offset_z", parse_decimal);
    return s;
}

}  // namespace vh::prosettings
