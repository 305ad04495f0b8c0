// The pro-settings page scraper: any page gives a record, never a fault.
#include "commands/prosettings/page_scraper.hpp"
#include "fuzz_check.hpp"
#include "json/codec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record =
        vh::prosettings::parse_pro_player_page(vh::fuzz::as_text(data, size), "https://example.invalid/players/alpha");
    (void)vh::json::to_text(record);
    return 0;
}
