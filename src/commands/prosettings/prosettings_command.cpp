// fetch_prosettings_player: checks a pasted player-page address, downloads the
// page and answers what the scraper makes of it. Nothing is kept between calls.

#include <exception>
#include <string>

#include "commands/prosettings/page_fetch.hpp"
#include "commands/prosettings/page_scraper.hpp"
#include "commands/prosettings/player_address.hpp"
#include "commands/prosettings/site.hpp"
#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string fetch_prosettings_player(CommandContext& ctx) {
    const auto url = ctx.args.required<std::string>("url");

    const std::string host = prosettings::prosettings_host();
    if (!prosettings::is_player_page_address(url, host)) {
        throw CommandError("URL must be from " + host + std::string(prosettings::players_path));
    }

    prosettings::FetchedPage page;
    try {
        page = prosettings::fetch_page(url);
    } catch (const std::exception& e) {
        throw CommandError(std::string("Task error: page download ended abnormally: ") + e.what());
    }
    if (!page.ok()) throw CommandError(page.error);
    return json::to_text(prosettings::parse_pro_player_page(page.text, url));
}

}  // namespace vh::commands
