/*
 * Takes downloads of a web context into a private temporary folder, from there into the user's
 * download folder, and tells the page how it went. started() attaches a PageDownload to the
 * download, decide_destination() gives it a name and a staging file, and failed() notes an error.
 * finished() takes the state over and hands it to a thread, which saves the file, clears the
 * staging folder and queues tell_page() on the main loop, where the state is freed. A non-empty
 * error means failure at each step.
 */
#include "host/page_downloads.hpp"

#include <glib/gstdio.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <thread>

#include "host/bridge_request.hpp"
#include "host/download_target.hpp"
#include "json/writer.hpp"
#include "platform/files/files.hpp"

namespace vh::host {
namespace {

// One download, from its start to the page being told.
struct PageDownload {
    WebKitWebView* view = nullptr;  // held until the page is told
    std::string name;
    std::string staging_folder;
    std::string error;
    std::string path;
};

constexpr const char* state_key = "varnholt-page-download";
constexpr const char* download_ended_unsaved = "The download ended before it could be saved";

PageDownload& state_of(WebKitDownload* download) {
    // Valid only between started() and finished(), which takes the state off the download.
    return *static_cast<PageDownload*>(g_object_get_data(G_OBJECT(download), state_key));
}

std::string staging_file(const PageDownload& state) { return state.staging_folder + "/download"; }

// The private folder and whatever the engine left in it.
void remove_staging(const std::string& folder) {
    if (folder.empty()) return;
    if (GDir* dir = g_dir_open(folder.c_str(), 0, nullptr)) {
        while (const char* entry = g_dir_read_name(dir)) {
            // Files go first because g_rmdir removes only an empty folder. Only one level is
            // cleared; there is no descent into subfolders.
            gchar* path = g_build_filename(folder.c_str(), entry, nullptr);
            g_remove(path);
            g_free(path);
        }
        g_dir_close(dir);
    }
    g_rmdir(folder.c_str());
}

void tell_page(PageDownload* state) {
    const char* uri = webkit_web_view_get_uri(state->view);
    // The view may show another page by now. The file's name and path go only to a page of the
    // app's own origin.
    if (uri && is_app_origin_uri(uri)) {
        json::Writer detail;
        detail.begin_object();
        detail.key("name");
        detail.string(state->name);
        detail.key(state->error.empty() ? "path" : "error");
        detail.string(state->error.empty() ? state->path : state->error);
        detail.end_object();
        const std::string script =
            "window.dispatchEvent(new CustomEvent(\"varnholt-download\",{detail:" + detail.take() + "}))";
        webkit_web_view_evaluate_javascript(state->view, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                            nullptr, nullptr, nullptr, nullptr);
    }
    g_object_unref(state->view);
    delete state;
}

// Off the GTK thread: reading and syncing the file to disk may take a while. A download the
// engine ended before it was given a place has no file to read.
void place_in_background(PageDownload* state) {
    if (state->error.empty() && state->staging_folder.empty()) state->error = download_ended_unsaved;
    // The state has one user at a time: this thread until it queues the idle callback, the main
    // loop after that. So no lock is needed.
    std::thread([state] {
        if (state->error.empty()) {
            try {
                const std::string bytes = platform::read_file(staging_file(*state), platform::own_file);
                state->path =
                    save_download(download_folder(g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD), g_get_home_dir()),
                                  state->name, bytes);
            } catch (const platform::FileError& e) {
                state->error = e.what();
            }
        }
        // Runs after success and failure alike, and before the page hears of either.
        remove_staging(state->staging_folder);
        // The web view may be used only on the GTK thread, while a source can be added to the main
        // loop from any thread.
        g_idle_add_full(
            G_PRIORITY_DEFAULT,
            [](gpointer data) -> gboolean {
                tell_page(static_cast<PageDownload*>(data));
                return G_SOURCE_REMOVE;
            },
            state, nullptr);
    }).detach();
}

gboolean decide_destination(WebKitDownload* download, gchar* suggested, gpointer) {
    PageDownload& state = state_of(download);
    state.name = safe_download_name(suggested ? suggested : "");
    GError* error = nullptr;
    gchar* folder = g_dir_make_tmp("varnholt-download-XXXXXX", &error);
    if (!folder) {
        // Noted before the cancel, which makes the engine report a failure of its own; failed()
        // keeps an error that is already set.
        state.error = error->message;
        g_error_free(error);
        webkit_download_cancel(download);
        return TRUE;
    }
    state.staging_folder = folder;
    g_free(folder);
    // The staging file has a fixed name in a fresh folder, so the suggested name plays no part
    // until the file is saved.
    gchar* uri = g_filename_to_uri(staging_file(state).c_str(), nullptr, nullptr);
    webkit_download_set_allow_overwrite(download, TRUE);
    webkit_download_set_destination(download, uri);
    g_free(uri);
    return TRUE;
}

// What the download still needs on disk: its whole length (or one byte more than it got, when
// the length is unknown) less what its file already holds.
std::uint64_t bytes_still_needed(WebKitDownload* download, const PageDownload& state) {
    WebKitURIResponse* response = webkit_download_get_response(download);
    const std::uint64_t length = response ? webkit_uri_response_get_content_length(response) : 0;
    // With a length of 1000 and 400 bytes on disk, 600 are still needed. With the length unknown
    // and 400 bytes both received and on disk, the answer is 1.
    const std::uint64_t needed = length > 0 ? length : webkit_download_get_received_data_length(download) + 1;
    GStatBuf staged{};
    const std::uint64_t held = g_stat(staging_file(state).c_str(), &staged) == 0 ? std::uint64_t(staged.st_size) : 0;
    // The numbers are unsigned, so a file larger than expected would wrap around to a huge need
    // without this check.
    return needed > held ? needed - held : 0;
}

void failed(WebKitDownload* download, GError* error, gpointer) {
    PageDownload& state = state_of(download);
    if (!state.error.empty()) return;
    state.error = error->message;
    // The engine answers a file it cannot write with a cancelled load: a full disk is named as such.
    if (!state.staging_folder.empty() && !has_room_for(state.staging_folder, bytes_still_needed(download, state)))
        state.error = platform::os_error_text(ENOSPC);
}

void finished(WebKitDownload* download, gpointer) {
    // The engine emits "finished" after "failed" too, so both outcomes arrive here. Stealing the
    // data skips its destroy callback, and the state is now this function's to free or pass on.
    auto* state = static_cast<PageDownload*>(g_object_steal_data(G_OBJECT(download), state_key));
    // Without a view there is no page to tell, and the staged file is discarded unsaved.
    if (!state->view) {
        remove_staging(state->staging_folder);
        delete state;
        return;
    }
    place_in_background(state);
}

void started(WebKitWebContext*, WebKitDownload* download, gpointer) {
    auto* state = new PageDownload;
    if (WebKitWebView* view = webkit_download_get_web_view(download)) state->view = WEBKIT_WEB_VIEW(g_object_ref(view));
    // This clean-up runs only for a download that goes away without "finished", which would have
    // taken the state already.
    g_object_set_data_full(G_OBJECT(download), state_key, state, [](gpointer data) {
        auto* left = static_cast<PageDownload*>(data);
        if (left->view) g_object_unref(left->view);
        remove_staging(left->staging_folder);
        delete left;
    });
    g_signal_connect(download, "decide-destination", G_CALLBACK(decide_destination), nullptr);
    g_signal_connect(download, "failed", G_CALLBACK(failed), nullptr);
    g_signal_connect(download, "finished", G_CALLBACK(finished), nullptr);
}

}  // namespace

void save_page_downloads(WebKitWebContext* context) {
    // Call once per context: a second connection would run started() twice for one download and
    // replace its state.
    g_signal_connect(context, "download-started", G_CALLBACK(started), nullptr);
}

}  // namespace vh::host
