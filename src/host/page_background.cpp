/*
 * Checks a CSS colour and gives it to both layers that can show: the web view's own background
 * and, through a style sheet, the window behind it. The style provider is kept with its window and
 * reloaded, so a later colour replaces the earlier one and rules do not pile up.
 */
#include "host/page_background.hpp"

#include <cmath>
#include <string>

namespace vh::host {
namespace {

constexpr const char* provider_key = "varnholt-page-background";

// The window's one provider of its background, made on first use.
GtkCssProvider* background_provider(GtkWindow* window) {
    if (auto* held = static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(window), provider_key))) return held;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window)), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The window takes over the creator's reference and drops it when it goes; the style context
    // holds another.
    g_object_set_data_full(G_OBJECT(window), provider_key, provider, g_object_unref);
    return provider;
}

// Rounds, because 8 / 255 * 255 may land just below 8 and a plain cast would give 7.
int channel(double value) { return static_cast<int>(std::lround(value * 255)); }

}  // namespace

bool paint_page_background(GtkWindow* window, WebKitWebView* view, std::string_view css_colour) {
    GdkRGBA colour{};
    // Short texts only: a colour is "rgb(255, 255, 255)" or the like.
    if (css_colour.size() > 64 || !gdk_rgba_parse(&colour, std::string(css_colour).c_str()) || colour.alpha < 1)
        return false;
    webkit_web_view_set_background_color(view, &colour);
    const std::string css = "window { background-color: rgb(" + std::to_string(channel(colour.red)) + ", " +
                            std::to_string(channel(colour.green)) + ", " + std::to_string(channel(colour.blue)) +
                            "); }";
    gtk_css_provider_load_from_data(background_provider(window), css.c_str(), -1, nullptr);
    return true;
}

}  // namespace vh::host
