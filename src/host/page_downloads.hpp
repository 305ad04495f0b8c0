#pragma once
// The page's downloads (an exported profile): each is fetched into a private
// folder, then saved whole into the player's download folder under the page's
// name without replacing anything, and the page hears where it went or why it
// did not through the window event "varnholt-download" (detail {name, path}
// or {name, error}).

#include <webkit2/webkit2.h>

namespace vh::host {

void save_page_downloads(WebKitWebContext* context);

}  // namespace vh::host
