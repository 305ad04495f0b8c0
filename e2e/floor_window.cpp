// The floor of tools/bench-startup and tools/bench-memory: a bare WebKitGTK window
// showing a static page. Prints "frame" once the page has rendered its first frames,
// then quits; with --hold it stays open until it is ended.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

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
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1360, 860);
    GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", content, nullptr));
    gtk_container_add(GTK_CONTAINER(window), view);
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view),
                              "<!doctype html><html><body><h1>Floor</h1><script>"
                              "requestAnimationFrame(() => requestAnimationFrame(() => "
                              "webkit.messageHandlers.frame.postMessage('')));"
                              "</script></body></html>",
                              "about:blank");
    gtk_widget_show_all(window);
    gtk_main();
}
