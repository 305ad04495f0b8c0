#pragma once
// A web view whose web process ends, by a crash, the system's memory killer or a
// kill, shows nothing until it loads again: this reloads it.

#include <webkit2/webkit2.h>

#include "host/reload_pacing.hpp"

namespace vh::host {

// Reloads the view's page each time its web process ends, at the given pace. A web
// process killed as it starts ends the same way (see web_process_launch_guard.hpp).
void reload_when_web_process_ends(WebKitWebView* view, ReloadPacing pacing = {});

// Changes the pace of the view's reloads from now on (the test build's is faster).
void pace_web_process_reloads(WebKitWebView* view, ReloadPacing pacing);

}  // namespace vh::host
