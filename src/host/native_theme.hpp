#pragma once
// The page is dark. The web view's native widgets (a drop-down's open list, the context menu,
// the file chooser) are GTK's own and follow the theme's dark variant only once the program asks
// for it. Asking reloads the theme, tens of milliseconds of work that would compete with drawing
// the page's first frame, so it is asked for a moment after the window is first shown, or at once
// when a native widget is about to open before then.

#include <gtk/gtk.h>

namespace vh::host {

// How long after the window's first showing the dark variant is asked for.
inline constexpr guint dark_theme_delay_ms = 1000;

// Asks for the dark variant; does nothing after the first call.
void prefer_dark_native_widgets();

}  // namespace vh::host
