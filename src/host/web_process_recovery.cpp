#include "host/gtk_callback.hpp"
#include "host/web_process_recovery.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "host/app_context.hpp"
#include "host/bridge_request.hpp"

namespace vh::host {
namespace {

// An end this soon after the previous one counts as one of a series.
constexpr gint64 series_gap_us = 10 * G_USEC_PER_SEC;
constexpr guint first_wait_ms = 500;
constexpr guint longest_wait_ms = 30000;

struct Recovery {
    WebKitWebView* view;
    gint64 last_end_us = 0;
    guint wait_ms = 0;
    guint pending_reload = 0;  // the source of a reload still to come
};

const char* reason_text(WebKitWebProcessTerminationReason reason) {
    switch (reason) {
        case WEBKIT_WEB_PROCESS_CRASHED:
            return "crashed";
        case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
            return "exceeded its memory limit";
        case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
            return "was ended";
    }
    return "ended";
}

// The page the view showed, or the app's start page when it showed none yet.
void reload(WebKitWebView* view) {
    const char* uri = webkit_web_view_get_uri(view);
    if (uri && is_app_origin_uri(uri)) webkit_web_view_reload(view);
    else webkit_web_view_load_uri(view, (std::string(app_origin) + "/").c_str());
}

void web_process_ended(WebKitWebView* view, WebKitWebProcessTerminationReason reason, Recovery* recovery) {
    const gint64 now = g_get_monotonic_time();
    const bool in_series = recovery->last_end_us != 0 && now - recovery->last_end_us < series_gap_us;
    recovery->wait_ms = in_series ? std::clamp(recovery->wait_ms * 2, first_wait_ms, longest_wait_ms) : 0;
    recovery->last_end_us = now;
    std::fprintf(stderr, "varnholt: the page's web process %s; reloading the page\n", reason_text(reason));
    if (recovery->pending_reload != 0) return;
    if (recovery->wait_ms == 0) {
        reload(view);
        return;
    }
    recovery->pending_reload = g_timeout_add(
        recovery->wait_ms,
        [](gpointer data) -> gboolean {
            auto* due = static_cast<Recovery*>(data);
            due->pending_reload = 0;
            reload(due->view);
            return G_SOURCE_REMOVE;
        },
        recovery);
}

}  // namespace

void reload_when_web_process_ends(WebKitWebView* view) {
    auto* recovery = new Recovery{view};
    g_signal_connect_data(
        view, "web-process-terminated",
        as_callback([](WebKitWebView* ended, WebKitWebProcessTerminationReason reason, gpointer data) {
            web_process_ended(ended, reason, static_cast<Recovery*>(data));
        }),
        recovery,
        [](gpointer data, GClosure*) {
            auto* done = static_cast<Recovery*>(data);
            if (done->pending_reload != 0) g_source_remove(done->pending_reload);
            delete done;
        },
        GConnectFlags(0));
}

}  // namespace vh::host
