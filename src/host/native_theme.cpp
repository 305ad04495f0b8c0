/*
 * Sets GTK's application-wide dark preference, with a static flag that prevents a second theme
 * reload.
 */
#include "host/native_theme.hpp"

namespace vh::host {

void prefer_dark_native_widgets() {
    static bool asked = false;
    if (asked) return;
    asked = true;
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", TRUE, nullptr);
}

}  // namespace vh::host
