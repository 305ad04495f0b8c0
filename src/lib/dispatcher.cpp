/*
 * Takes a request from its name to its one answer. invoke_handler() looks up the row and posts a
 * job; on the pool's thread the job calls run_command(), frees the arguments and passes the reply
 * to the responder. Exceptions from a body end in run_command() as error replies, so they do not
 * reach the worker.
 */
#include "lib/dispatcher.hpp"

#include <exception>
#include <memory>

namespace vh {
namespace {

class DiscardEvents : public EventSink {
public:
    void emit(std::string_view, std::string) override {}
};

}  // namespace

std::string command_not_found(std::string_view name) { return "Command " + std::string(name) + " not found"; }

// The result points into the table's storage, which must therefore outlive its users.
const CommandSpec* Dispatcher::find(std::string_view name) const {
    for (const CommandSpec& spec : table_)
        if (spec.name.size() == name.size() && spec.name == name) return &spec;
    return nullptr;
}

Reply run_command(const CommandSpec& spec, const Payload& payload, EventSink& events) {
    try {
        Args args(spec.name, payload);
        CommandContext ctx{args, events};
        return Reply{true, spec.run(ctx)};
    } catch (const CommandError& e) {
        return Reply{false, e.text()};
    } catch (const std::exception& e) {
        return Reply{false, std::string("command ") + std::string(spec.name) + " failed: " + e.what()};
    } catch (...) {
        return Reply{false, std::string("command ") + std::string(spec.name) + " failed"};
    }
}

bool Dispatcher::invoke_handler(Request request) const {
    const CommandSpec* spec = find(request.name);
    if (!spec) return false;
    // std::function copies its callable, so the job holds the request by shared pointer: copies of
    // the job then share one payload, and the job can clear it.
    auto shared = std::make_shared<Request>(std::move(request));
    spawn(spec->pool, [spec, shared] {
        static DiscardEvents discard;
        // A request without a sink still gives the body a valid reference; its events are dropped.
        EventSink& events = shared->events ? *shared->events : discard;
        Reply reply = run_command(*spec, shared->payload, events);
        // The arguments are freed before the answer goes out, so that these
        // frees do not contend with the caller's next request.
        shared->payload = {};
        shared->respond(std::move(reply));
    });
    return true;
}

}  // namespace vh
