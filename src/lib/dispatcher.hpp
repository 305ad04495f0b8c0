#pragma once
// The one door from the page into the back end: matches a command name and
// starts its body as a task; the body's answer goes to the one-shot responder.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "lib/command.hpp"
#include "lib/runtime.hpp"

namespace vh {

struct CommandSpec {
    std::string_view name;
    Pool pool;
    CommandFn run;
};

// One answer: compact JSON text when ok, else the error text.
struct Reply {
    bool ok;
    std::string body;
};
using Responder = std::function<void(Reply)>;

struct Request {
    std::string name;
    Payload payload;
    Responder respond;
    EventSink* events = nullptr;
};

// The program's commands; their count is held by the dispatcher's test.
std::span<const CommandSpec> command_table();

// The text the host answers for a name that matches no command.
std::string command_not_found(std::string_view name);

class Dispatcher {
public:
    explicit Dispatcher(std::span<const CommandSpec> table = command_table()) : table_(table) {}

    const CommandSpec* find(std::string_view name) const;

    // True when the name matched and the task has started; false leaves the
    // request unanswered for the host to refuse.
    bool invoke_handler(Request request) const;

private:
    std::span<const CommandSpec> table_;
};

// Runs one command body on the calling thread and returns its one answer;
// any fault becomes an error answer.
Reply run_command(const CommandSpec& spec, const Payload& payload, EventSink& events);

}  // namespace vh
