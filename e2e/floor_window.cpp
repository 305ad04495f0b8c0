// The floor of tools/bench-startup, bench-memory and bench-analyzer-cpu: a bare WebKitGTK
// window that draws as the program's does (in software, at the program's window size) and
// loads a static page the way the program loads its own (from memory through a URI scheme
// of its own, in a web context with its own data folders). Prints "frame" once the page has
// rendered its first frames, then quits; with --hold it stays open until it is ended.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view floor_page =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>Floor</title></head><body><h1>Floor</h1><script>"
    "requestAnimationFrame(() => requestAnimationFrame(() => webkit.messageHandlers.frame.postMessage('')));"
    "</script></body></html>";

void serve(WebKitURISchemeRequest* request, gpointer) {
    GInputStream* stream = g_memory_input_stream_new_from_data(floor_page.data(), floor_page.size(), nullptr);
    WebKitURISchemeResponse* reply = webkit_uri_scheme_response_new(stream, static_cast<gint64>(floor_page.size()));
    webkit_uri_scheme_response_set_content_type(reply, "text/html");
    webkit_uri_scheme_request_finish_with_response(request, reply);
    g_object_unref(reply);
    g_object_unref(stream);
}

WebKitWebContext* floor_context() {
    gchar* data = g_build_filename(g_get_user_data_dir(), "varnholt-floor", nullptr);
    gchar* cache = g_build_filename(g_get_user_cache_dir(), "varnholt-floor", nullptr);
    WebKitWebsiteDataManager* manager =
        webkit_website_data_manager_new("base-data-directory", data, "base-cache-directory", cache, nullptr);
    g_free(data);
    g_free(cache);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
    g_object_unref(manager);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    webkit_web_context_register_uri_scheme(context, "floor", serve, nullptr, nullptr);
    webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context), "floor");
    return context;
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    static bool hold = argc > 1 && std::string_view(argv[1]) == "--hold";
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    webkit_user_content_manager_register_script_message_handler(content, "frame");
    g_signal_connect(content, "script-message-received::frame",
                     reinterpret_cast<GCallback>(+[](WebKitUserContentManager*, JSCValue*, gpointer) {
                         std::puts("frame");
                         std::fflush(stdout);
                         if (!hold) std::_Exit(0);
                     }),
                     nullptr);
    WebKitSettings* settings = webkit_settings_new_with_settings(
        "hardware-acceleration-policy", WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER, nullptr);
    WebKitWebContext* context = floor_context();
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1360, 860);
    GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                              content, "settings", settings, nullptr));
    g_object_unref(settings);
    g_object_unref(context);
    g_object_unref(content);
    gtk_container_add(GTK_CONTAINER(window), view);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "floor://app/");
    gtk_widget_show_all(window);
    gtk_main();
}
