/*
 * Reloads a view's page when its web process terminates, spacing out repeated reloads. One heap
 * record per view joins the parts: URI changes update the page to return to, and each termination
 * asks the pacing for a wait, then reloads directly or through a timer. A key on the view leads
 * back to the record, so its pace can be changed later.
 */
#include "host/gtk_callback.hpp"
#include "host/web_process_recovery.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "host/app_context.hpp"
#include "host/bridge_request.hpp"
#include "host/web_process_launch_guard.hpp"

namespace vh::host {
namespace {

constexpr const char* recovery_key = "varnholt-web-process-recovery";

// Both signal handlers, the timer and the view's data point to this record, but only the
// termination handler's closure deletes it.
struct Recovery {
    WebKitWebView* view;
    ReloadPacing pacing;
    std::string page_uri;  // the last page of the app origin the view showed
    gint64 last_end_us = 0;
    // The wait chosen last, fed back to the pacing when it chooses the next.
    unsigned wait_ms = 0;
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

// The page the view showed last, or the app's start page when it showed none yet. It is kept
// here, since a view whose process ended as it started may have forgotten it.
void reload(Recovery& recovery) {
    const std::string uri = recovery.page_uri.empty() ? std::string(app_origin) + "/" : recovery.page_uri;
    webkit_web_view_load_uri(recovery.view, uri.c_str());
}

void remember_page(WebKitWebView* view, Recovery& recovery) {
    // The URI is null before anything is loaded. A page outside the app's origin leaves the
    // remembered one alone, so a reload returns to the app.
    const char* uri = webkit_web_view_get_uri(view);
    if (uri && is_app_origin_uri(uri)) recovery.page_uri = uri;
}

void web_process_ended(WebKitWebView*, WebKitWebProcessTerminationReason reason, Recovery* recovery) {
    const gint64 now = g_get_monotonic_time();
    // The pacing needs the time of the previous end, so last_end_us is overwritten only
    // afterwards.
    recovery->wait_ms = recovery->pacing.wait_ms(now, recovery->last_end_us, recovery->wait_ms);
    recovery->last_end_us = now;
    std::fprintf(stderr, "varnholt: the page's web process %s; reloading the page\n", reason_text(reason));
    // The reload already due serves this end too. A second timer would overwrite the first one's
    // id, and the first could then no longer be cancelled.
    if (recovery->pending_reload != 0) return;
    if (recovery->wait_ms == 0) {
        reload(*recovery);
        return;
    }
    recovery->pending_reload = g_timeout_add(
        recovery->wait_ms,
        [](gpointer data) -> gboolean {
            auto* due = static_cast<Recovery*>(data);
            // The source is gone once this returns, and an id left behind would hold back every
            // later reload.
            due->pending_reload = 0;
            reload(*due);
            return G_SOURCE_REMOVE;
        },
        recovery);
}

}  // namespace

void reload_when_web_process_ends(WebKitWebView* view, ReloadPacing pacing) {
    guard_web_process_launches();
    auto* recovery = new Recovery{view, pacing, {}};
    g_object_set_data(G_OBJECT(view), recovery_key, recovery);
    g_signal_connect(view, "notify::uri", as_callback([](WebKitWebView* shown, GParamSpec*, gpointer data) {
                         remember_page(shown, *static_cast<Recovery*>(data));
                     }),
                     recovery);
    g_signal_connect_data(
        view, "web-process-terminated",
        as_callback([](WebKitWebView* ended, WebKitWebProcessTerminationReason reason, gpointer data) {
            web_process_ended(ended, reason, static_cast<Recovery*>(data));
        }),
        recovery,
        [](gpointer data, GClosure*) {
            auto* done = static_cast<Recovery*>(data);
            // A timer that outlived the record would fire with a dangling pointer, so it is
            // removed before the delete.
            if (done->pending_reload != 0) g_source_remove(done->pending_reload);
            delete done;
        },
        GConnectFlags(0));
}

// Does nothing for a view without a record. A timer already running keeps its wait; the new pace
// counts from the next end.
void pace_web_process_reloads(WebKitWebView* view, ReloadPacing pacing) {
    if (auto* recovery = static_cast<Recovery*>(g_object_get_data(G_OBJECT(view), recovery_key)))
        recovery->pacing = pacing;
}

}  // namespace vh::host
