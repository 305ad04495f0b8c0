#pragma once
// The web view that shows the interface: the app origin's custom scheme served
// from the asset table, the bridge script in the top frame, requests through a
// script message handler with reply, and no way off the app origin.

#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/app_context.hpp"

namespace vh::host {

// A page message's text (UTF-8) as the engine made it, held without a copy; it may
// be read and dropped on any thread.
class MessageText {
public:
    explicit MessageText(GBytes* bytes) : bytes_(bytes) {}
    ~MessageText() { reset(); }
    MessageText(MessageText&& other) noexcept : bytes_(std::exchange(other.bytes_, nullptr)) {}
    MessageText& operator=(MessageText&&) = delete;

    std::string_view text() const;
    void reset();

private:
    GBytes* bytes_;
};

// One pending page request; answered exactly once, on the GTK thread.
class PendingReply {
public:
    PendingReply(WebKitScriptMessageReply* reply, JSCContext* context);
    ~PendingReply();
    PendingReply(const PendingReply&) = delete;
    PendingReply& operator=(const PendingReply&) = delete;
    void answer(const std::string& text);

private:
    WebKitScriptMessageReply* reply_;
    JSCContext* context_;
};

class PageView {
public:
    struct Callbacks {
        // A bridge message (its text) and where to answer it.
        std::function<void(MessageText message, std::unique_ptr<PendingReply> reply)> request;
        std::function<void()> page_started;  // a new document starts loading
        std::function<void()> page_finished;  // the document has loaded
    };

    // The page script runs in the page's world, the channel script in the bridge's own.
    PageView(const ApplicationContext& context, const std::string& page_script, const std::string& channel_script,
             Callbacks callbacks);
    PageView(const PageView&) = delete;
    PageView& operator=(const PageView&) = delete;

    GtkWidget* widget() const { return GTK_WIDGET(view_); }
    WebKitWebView* webkit() const { return view_; }
    std::string uri() const;
    void open_app();
    void run_script(const std::string& script);

private:
    const ApplicationContext& context_;
    Callbacks callbacks_;
    WebKitWebView* view_;
};

}  // namespace vh::host
