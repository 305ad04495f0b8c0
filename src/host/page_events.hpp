#pragma once
// Events from the back end to the page: emitted on any thread, handed to the
// page on the GTK thread, and only for events the page listens to.

#include <functional>
#include <map>
#include <set>
#include <string>

#include "lib/command.hpp"

namespace vh::host {

class PageEvents : public EventSink {
public:
    // `deliver` runs on the GTK thread with the event's name and its payload JSON.
    explicit PageEvents(std::function<void(const std::string&, const std::string&)> deliver)
        : deliver_(std::move(deliver)) {}

    void emit(std::string_view event, std::string payload_json) override;

    // GTK thread only.
    std::uint64_t listen(const std::string& event);
    void unlisten(const std::string& event, std::uint64_t id);
    void forget_all() { listeners_.clear(); }  // a new page starts without listeners

private:
    struct Pending;
    void deliver_on_gtk_thread(const std::string& event, const std::string& payload);

    std::function<void(const std::string&, const std::string&)> deliver_;
    std::map<std::string, std::set<std::uint64_t>> listeners_;
    std::uint64_t next_id_ = 1;
};

}  // namespace vh::host
