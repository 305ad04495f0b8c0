#pragma once
// The colour the window shows where the page has not drawn yet: before its first
// frame, and while it draws a new size. It is the dark theme's background, the
// default theme's, so the first picture is never the toolkit's light grey.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace vh::host {

void paint_page_background(GtkWindow* window, WebKitWebView* view);

}  // namespace vh::host
