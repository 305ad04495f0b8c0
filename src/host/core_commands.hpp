#pragma once
// The host's own modules: window, event and app.

#include <webkit2/webkit2.h>

#include <string_view>

#include "host/app_context.hpp"
#include "host/main_window.hpp"
#include "host/page_events.hpp"
#include "host/plugin.hpp"

namespace vh::host {

struct CoreServices {
    MainWindow& window;
    WebKitWebView* view;
    PageEvents& events;
    const Identity& identity;
};

// Runs module|command; false when the host has no such command.
bool run_core_command(std::string_view module, std::string_view command, const Payload& payload, CoreServices& host,
                      const HostAnswer& answer);

}  // namespace vh::host
