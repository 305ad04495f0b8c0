// Scraping a 2 MB player page: the whole parse_pro_player_page, from page text
// to record. Two shapes: ordinary markup with a settings table, and a page that
// is nothing but labelled cells.
#include <benchmark/benchmark.h>

#include <string>

#include "commands/prosettings/page_scraper.hpp"

namespace {

// Times the page parser on text built in memory, so no network or disk is involved. Each benchmark
// builds its page before the timed loop starts, and every iteration parses that same text. The
// size, 2,097,152 bytes, is a minimum: the builders append whole blocks until they reach it, so a
// page ends slightly longer.
constexpr std::size_t page_bytes = 2u << 20;

// Copy 0 keeps the bare field names and later copies append their number, so "dpi" is followed by
// "dpi1" and "dpi2" and no name repeats within a page.
std::string settings_rows(int copy) {
    std::string rows;
    for (const char* label : {"dpi", "sensitivity", "hz", "cl_crosshairstyle", "cl_crosshaircolor", "resolution",
                              "viewmodel_fov", "cl_crosshairgap", "max_fps"})
        rows += "<tr data-field=\"" + std::string(label) + (copy ? std::to_string(copy) : "") +
                "\"><th>Label</th>\n<td> <span class=\"v\">1280 x 960</span> </td></tr>\n";
    return rows;
}

std::string ordinary_page() {
    std::string page =
        "<html><head><title>Alpha CS2 Settings</title>"
        "<meta name=\"description\" content=\"Alpha is a professional player\"></head><body>";
    for (int copy = 0; page.size() < page_bytes; ++copy) {
        page +=
            "<div class=\"card\"><h2>Gear &amp; setup</h2><p>Mouse, monitor and headset as used at events, "
            "updated after every major. See the video settings below.</p><a href=\"/players/other\">next</a>"
            "<script>window.dataLayer = window.dataLayer || []; dataLayer.push({'event': 'view'});</script>"
            "</div>\n";
        // One card in eight is followed by a table: cards 0, 8 and 16 get copies 0, 1 and 2, so
        // the bare names come first.
        if (copy % 8 == 0) page += "<table>" + settings_rows(copy / 8) + "</table>\n";
    }
    // This text lies behind all the cards, at the very end of the page.
    return page + "<p>CSGO-aBcDe-FgHiJ-kLmNo-PqRsT-uVwXy</p></body></html>";
}

std::string cells_only_page() {
    std::string page;
    for (int copy = 0; page.size() < page_bytes; ++copy) page += settings_rows(copy);
    return page;
}

void scrape(benchmark::State& state, const std::string& page) {
    for (auto _ : state) benchmark::DoNotOptimize(vh::prosettings::parse_pro_player_page(page, "https://x/players/a"));
    // Iterations times page length gives the bytes per second, comparable between pages of
    // slightly different length.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(page.size()));
}

void BM_ScrapeOrdinaryPage(benchmark::State& state) { scrape(state, ordinary_page()); }
void BM_ScrapeCellsOnlyPage(benchmark::State& state) { scrape(state, cells_only_page()); }

}  // namespace

BENCHMARK(BM_ScrapeOrdinaryPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrapeCellsOnlyPage)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
