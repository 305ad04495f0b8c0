/*
 * Carries events from the emitting thread to the page: each emission is copied into a heap record,
 * handed to the default main context, and passed on only if the listener table still names that
 * event.
 */
#include "host/page_events.hpp"

#include <glib.h>

namespace vh::host {
struct PageEvents::Pending {
    PageEvents* events;
    std::string event;
    std::string payload;
};

void PageEvents::emit(std::string_view event, std::string payload_json) {
    // On the thread that owns the default context this delivers before returning; from another
    // thread it queues. The last callback frees the record after delivery.
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            auto* p = static_cast<Pending*>(data);
            p->events->deliver_on_gtk_thread(p->event, p->payload);
            return G_SOURCE_REMOVE;
        },
        new Pending{this, std::string(event), std::move(payload_json)},
        [](gpointer data) { delete static_cast<Pending*>(data); });
}

void PageEvents::deliver_on_gtk_thread(const std::string& event, const std::string& payload) {
    // Looked up at delivery, so listeners added or removed after the emission count.
    const auto it = listeners_.find(event);
    if (it == listeners_.end() || it->second.empty()) return;
    deliver_(event, payload);
}

std::uint64_t PageEvents::listen(const std::string& event) {
    const std::uint64_t id = next_id_++;
    listeners_[event].insert(id);
    return id;
}

void PageEvents::unlisten(const std::string& event, std::uint64_t id) {
    const auto it = listeners_.find(event);
    if (it == listeners_.end()) return;
    it->second.erase(id);
    if (it->second.empty()) listeners_.erase(it);
}

}  // namespace vh::host
