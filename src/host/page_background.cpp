#include "host/page_background.hpp"

namespace vh::host {
namespace {

// The dark theme's background token, hsl(224 72% 5%).
constexpr GdkRGBA dark_background{4 / 255.0, 8 / 255.0, 22 / 255.0, 1};
constexpr const char* dark_background_css = "window { background-color: rgb(4, 8, 22); }";

}  // namespace

void paint_page_background(GtkWindow* window, WebKitWebView* view) {
    webkit_web_view_set_background_color(view, &dark_background);
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, dark_background_css, -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window)), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

}  // namespace vh::host
