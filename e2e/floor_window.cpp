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

// The page answers a click on its button by drawing itself anew (another background and text,
// the button ringed in orange) and has a number box: what tools/bench-startup and bench-input
// click and type into, at fixed places of the window.
constexpr std::string_view floor_page =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>Floor</title><style>"
    "body{margin:0;height:100vh;background:#050a18;color:#e8eef2;font:16px sans-serif}"
    "body.other{background:#0a1830;color:#fff3e0}"
    "#repaint{position:absolute;left:24px;top:24px;width:200px;height:40px;border:3px solid #333}"
    "#repaint.clicked{border-color:#ff9100}"
    "#box{position:absolute;left:24px;top:88px;width:120px;height:28px;font:14px monospace}"
    "article{position:absolute;left:24px;top:140px;right:24px}body.other .one,body:not(.other) .two{display:none}"
    "</style></head><body><button id=\"repaint\">Floor</button><input id=\"box\" type=\"text\" "
    "inputmode=\"decimal\" value=\"3.5\"><article class=\"one\"><h1>Floor</h1><p>A static page.</p></article>"
    "<article class=\"two\"><h1>Floor, again</h1><p>The same page drawn anew.</p></article><script>"
    "document.getElementById('repaint').addEventListener('click', (event) => {"
    "event.currentTarget.classList.add('clicked'); document.body.classList.toggle('other'); });"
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
    WebKitSettings* settings = webkit_settings_new_with_settings("hardware-acceleration-policy",
                                                                 WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER, nullptr);
    WebKitWebContext* context = floor_context();
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1360, 860);
    gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);  // where the program centres its own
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
