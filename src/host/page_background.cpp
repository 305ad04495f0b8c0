#include "host/page_background.hpp"

#include <cmath>
#include <string>

namespace vh::host {
namespace {

// The dark theme's background token, hsl(224 72% 5%).
constexpr GdkRGBA dark_background{4 / 255.0, 8 / 255.0, 22 / 255.0, 1};

constexpr const char* provider_key = "varnholt-background";

int byte(double channel) { return static_cast<int>(std::lround(channel * 255)); }

void paint(GtkWindow* window, WebKitWebView* view, const GdkRGBA& colour) {
    webkit_web_view_set_background_color(view, &colour);
    auto* provider = static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(window), provider_key));
    const std::string css = "window { background-color: rgb(" + std::to_string(byte(colour.red)) + "," +
                            std::to_string(byte(colour.green)) + "," + std::to_string(byte(colour.blue)) + "); }";
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
}

}  // namespace

void follow_page_background(GtkWindow* window, WebKitWebView* view) {
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window)), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_set_data_full(G_OBJECT(window), provider_key, provider, g_object_unref);
    paint(window, view, dark_background);
    g_signal_connect(view, "notify::theme-color", G_CALLBACK(+[](WebKitWebView* page, GParamSpec*, gpointer shown) {
                         GdkRGBA colour;
                         // A page without a theme colour, or a see-through one, keeps the last.
                         if (webkit_web_view_get_theme_color(page, &colour) && colour.alpha == 1)
                             paint(GTK_WINDOW(shown), page, colour);
                     }),
                     window);
}

}  // namespace vh::host
