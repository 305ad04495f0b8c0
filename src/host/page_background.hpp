#pragma once
// The colour the window shows where the page has not drawn yet: before its first
// frame, and while it draws a new size. It starts as the dark theme's background, the
// default theme's, so the first picture is never the toolkit's light grey; when the
// page shows the window it names its own background, which the window then takes.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string_view>

namespace vh::host {

// The dark theme's background token, hsl(224 72% 5%).
inline constexpr std::string_view default_page_background = "rgb(4, 8, 22)";

// Paints the window and the web view with a CSS colour; one that does not parse or is
// not opaque changes nothing (false).
bool paint_page_background(GtkWindow* window, WebKitWebView* view, std::string_view css_colour);

}  // namespace vh::host
