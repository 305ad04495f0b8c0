#include "host/gtk_callback.hpp"
#include "host/native_theme.hpp"

namespace vh::host {

void prefer_dark_native_widgets() {
    static bool asked = false;
    if (asked) return;
    asked = true;
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", TRUE, nullptr);
}

void prefer_dark_native_widgets_once_shown(GtkWindow* window) {
    g_signal_connect(window, "map-event", as_callback([](GtkWidget*, GdkEvent*, gpointer) -> gboolean {
                         static bool scheduled = false;
                         if (!scheduled) {
                             scheduled = true;
                             g_timeout_add(dark_theme_delay_ms, [](gpointer) -> gboolean {
                                 prefer_dark_native_widgets();
                                 return G_SOURCE_REMOVE;
                             }, nullptr);
                         }
                         return FALSE;
                     }),
                     nullptr);
}

}  // namespace vh::host
