#pragma once
// A web view whose web process ends, by a crash, the system's memory killer or a
// kill, shows nothing until it loads again: this reloads it.

#include <webkit2/webkit2.h>

namespace vh::host {

// Reloads the view's page each time its web process ends: at once the first time,
// then, while the ends follow each other closely, after a wait that doubles, so a
// page that kills its process as it loads cannot keep the processors busy.
void reload_when_web_process_ends(WebKitWebView* view);

}  // namespace vh::host
