#include "host/gtk_callback.hpp"
#include "host/page_view.hpp"

#include "host/bridge_request.hpp"
#include "host/native_theme.hpp"
#include "host/page_downloads.hpp"
#include "host/page_request.hpp"
#include "host/web_process_recovery.hpp"

namespace vh::host {
namespace {

constexpr const char* message_handler = "varnholt";
// The bridge's own script world: the host's message handler is reachable from it alone.
constexpr const char* bridge_world = "varnholt-bridge";

std::string data_folder(const char* base, const std::string& identifier) {
    gchar* path = g_build_filename(base, identifier.c_str(), nullptr);
    std::string out(path);
    g_free(path);
    return out;
}

void serve(WebKitURISchemeRequest* request, gpointer data) {
    const auto& context = *static_cast<const ApplicationContext*>(data);
    PageResponse response = answer_page_request(context.assets, context.content_security_policy, app_origin,
                                                webkit_uri_scheme_request_get_path(request));
    auto* body = new std::string(std::move(response.body));
    GInputStream* stream =
        g_memory_input_stream_new_from_data(body->data(), static_cast<gssize>(body->size()), nullptr);
    g_object_set_data_full(G_OBJECT(stream), "body", body, [](gpointer p) { delete static_cast<std::string*>(p); });
    WebKitURISchemeResponse* reply = webkit_uri_scheme_response_new(stream, static_cast<gint64>(body->size()));
    webkit_uri_scheme_response_set_status(reply, static_cast<guint>(response.status), nullptr);
    webkit_uri_scheme_response_set_content_type(reply, response.content_type.c_str());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (const auto& [name, value] : response.headers)
        soup_message_headers_append(headers, name.c_str(), value.c_str());
    webkit_uri_scheme_response_set_http_headers(reply, headers);
    webkit_uri_scheme_request_finish_with_response(request, reply);
    g_object_unref(reply);
    g_object_unref(stream);
}

// Only the app origin may be shown; no new windows are opened. The page's own
// blob addresses (an exported file) are downloaded, never shown.
gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const bool in_place = type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION;
    if (in_place && uri && std::string_view(uri).starts_with("blob:") && is_app_origin_uri(uri + 5))
        webkit_policy_decision_download(decision);
    else if (in_place && uri && is_app_origin_uri(uri)) webkit_policy_decision_use(decision);
    else webkit_policy_decision_ignore(decision);
    return TRUE;
}

// Read from the string's length, without copying its text: a UTF-16 length
// over the cap means more UTF-8 bytes than the cap too.
bool over_message_cap(JSCValue* message) {
    JSCValue* length = jsc_value_object_get_property(message, "length");
    if (!length) return false;
    const bool over = jsc_value_to_double(length) > static_cast<double>(max_message_bytes);
    g_object_unref(length);
    return over;
}

void add_user_script(WebKitUserContentManager* content, const char* source, WebKitUserContentInjectedFrames frames,
                     const gchar* const* allow_list, const char* world = nullptr) {
    WebKitUserScript* script =
        world
            ? webkit_user_script_new_for_world(source, frames, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world,
                                               allow_list, nullptr)
            : webkit_user_script_new(source, frames, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
}

// The engine's defaults suit a browser: a web process may grow to a third of 3 GiB before it
// releases anything. The page is one app whose screens come and go, so past a third of this limit
// (in MB) its process drops caches and garbage, past half also the compiled code it can rebuild.
// It is never ended for its size.
constexpr guint page_memory_limit_mb = 150;
// How often (in seconds) the web process weighs itself: it reads its whole memory map to do so.
constexpr double page_memory_poll_s = 5;

WebKitWebContext* new_web_context(WebKitWebsiteDataManager* data) {
    WebKitMemoryPressureSettings* pressure = webkit_memory_pressure_settings_new();
    webkit_memory_pressure_settings_set_memory_limit(pressure, page_memory_limit_mb);
    webkit_memory_pressure_settings_set_poll_interval(pressure, page_memory_poll_s);
    auto* context = WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data,
                                                    "memory-pressure-settings", pressure, nullptr));
    webkit_memory_pressure_settings_free(pressure);
    return context;
}

}  // namespace

std::string_view MessageText::text() const {
    gsize size = 0;
    const auto* data = bytes_ ? static_cast<const char*>(g_bytes_get_data(bytes_, &size)) : nullptr;
    return data ? std::string_view(data, size) : std::string_view();
}

void MessageText::reset() {
    if (bytes_) g_bytes_unref(std::exchange(bytes_, nullptr));
}

PendingReply::PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
    : reply_(webkit_script_message_reply_ref(reply)), context_(JSC_CONTEXT(g_object_ref(context))) {}

PendingReply::~PendingReply() {
    webkit_script_message_reply_unref(reply_);
    g_object_unref(context_);
}

void PendingReply::answer(const std::string& text) {
    // Whole, with its length: an error text may quote a NUL the page sent.
    GBytes* bytes = g_bytes_new(text.data(), text.size());
    JSCValue* value = jsc_value_new_string_from_bytes(context_, bytes);
    g_bytes_unref(bytes);
    webkit_script_message_reply_return_value(reply_, value);
    g_object_unref(value);
}

PageView::PageView(const ApplicationContext& context, const std::string& page_script, const std::string& channel_script,
                   Callbacks callbacks)
    : context_(context), callbacks_(std::move(callbacks)) {
    const std::string& id = context.identity.identifier;
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
        "base-data-directory", data_folder(g_get_user_data_dir(), id).c_str(), "base-cache-directory",
        data_folder(g_get_user_cache_dir(), id).c_str(), nullptr);
    WebKitWebContext* web_context = new_web_context(data);
    g_object_unref(data);
    save_page_downloads(web_context);
    // One local page from memory: no page cache or memory cache worth keeping.
    webkit_web_context_set_cache_model(web_context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    const std::string scheme(app_scheme);
    webkit_web_context_register_uri_scheme(web_context, scheme.c_str(), serve,
                                           const_cast<ApplicationContext*>(&context_), nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    const std::string allow = std::string(app_origin) + "/*";
    const gchar* allow_list[] = {allow.c_str(), nullptr};
    add_user_script(content, channel_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, allow_list, bridge_world);
    add_user_script(content, page_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, allow_list);
    // The engine enforces frame-ancestors only on network loads, not on the app's own scheme, so
    // a frame showing the app's page is stopped before anything of it runs.
    add_user_script(content, "if (window.top !== window) { window.stop(); document.documentElement?.remove(); }",
                    WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES, allow_list);
    // Page scripts cannot post to it: the channel refuses an oversized message in the web process,
    // before the engine copies it into this one on the GTK thread.
    webkit_user_content_manager_register_script_message_handler_with_reply(content, message_handler, bridge_world);
    g_signal_connect(content, (std::string("script-message-with-reply-received::") + message_handler).c_str(),
                     as_callback([](WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                                    gpointer self) -> gboolean {
                         auto* view = static_cast<PageView*>(self);
                         auto pending = std::make_unique<PendingReply>(reply, jsc_value_get_context(message));
                         if (!jsc_value_is_string(message)) {
                             pending->answer(error_reply("Request refused: malformed message"));
                             return TRUE;
                         }
                         if (over_message_cap(message)) {
                             pending->answer(error_reply(oversized_message_refusal()));
                             return TRUE;
                         }
                         view->callbacks_.request(MessageText(jsc_value_to_string_as_bytes(message)),
                                                  std::move(pending));
                         return TRUE;
                     }),
                     this);

    // Drawn in software: the page's first frame then needs no GL set-up once the hidden window is
    // shown, and neither process holds a GL context and layer buffers for a page of cards and charts.
    WebKitSettings* settings = webkit_settings_new_with_settings("hardware-acceleration-policy",
                                                                 WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER, nullptr);
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context, "user-content-manager",
                                         content, "settings", settings, nullptr));
    g_object_unref(settings);
    g_object_unref(web_context);
    g_object_unref(content);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(decide_policy), nullptr);
    reload_when_web_process_ends(view_);
    // A native widget opened before the dark variant was asked for asks for it first.
    g_signal_connect(view_, "show-option-menu",
                     as_callback([](WebKitWebView*, WebKitOptionMenu*, GdkRectangle*, gpointer) -> gboolean {
                         prefer_dark_native_widgets();
                         return FALSE;
                     }),
                     nullptr);
    g_signal_connect(
        view_, "context-menu",
        as_callback([](WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, gpointer) -> gboolean {
            prefer_dark_native_widgets();
            return FALSE;
        }),
        nullptr);
    g_signal_connect(
        view_, "create",
        as_callback([](WebKitWebView*, WebKitNavigationAction*, gpointer) -> GtkWidget* { return nullptr; }), nullptr);
    g_signal_connect(view_, "load-changed", as_callback([](WebKitWebView*, WebKitLoadEvent event, gpointer self) {
                         auto* view = static_cast<PageView*>(self);
                         if (event == WEBKIT_LOAD_STARTED && view->callbacks_.page_started)
                             view->callbacks_.page_started();
                         if (event == WEBKIT_LOAD_FINISHED && view->callbacks_.page_finished)
                             view->callbacks_.page_finished();
                     }),
                     this);
}

std::string PageView::uri() const {
    const char* uri = webkit_web_view_get_uri(view_);
    return uri ? uri : "";
}

void PageView::open_app() { webkit_web_view_load_uri(view_, (std::string(app_origin) + "/").c_str()); }

void PageView::run_script(const std::string& script) {
    webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
}

}  // namespace vh::host
