// varnholt-invoke: runs commands through the real dispatcher without a window and
// prints what the page would receive.
//
//   varnholt-invoke COMMAND [JSON|-]    one command; the compact answer and exit 0,
//                                       or the error text as a JSON string and exit 1
//   varnholt-invoke --bytes COMMAND     one command with a raw-bytes payload
//   varnholt-invoke --list              the dispatcher's command names, one a line
//   varnholt-invoke --session           lines "COMMAND JSON" or "sleep MS" from stdin,
//                                       one JSON line per answer and per event;
//                                       "& COMMAND JSON" sends without waiting for
//                                       the answer, "wait" waits for all such
//                                       (and the end of input does too); "exit"
//                                       ends the process at once; "? COMMAND JSON"
//                                       runs it on this thread and adds the argument
//                                       keys it looked up to its line ("keys")

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "json/parse.hpp"
#include "json/writer.hpp"
#include "lib/dispatcher.hpp"
#include "lib/key_reads.hpp"

namespace {

std::mutex output_mutex;

void print_line(const std::string& line) {
    std::lock_guard lock(output_mutex);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// All of standard input, read in blocks into room made once when its size is known.
std::string read_stdin() {
    std::string text;
    struct stat st {};
    if (::fstat(STDIN_FILENO, &st) == 0 && S_ISREG(st.st_mode)) text.reserve(std::size_t(st.st_size));
    char block[1 << 16];
    while (const std::size_t n = std::fread(block, 1, sizeof block, stdin)) text.append(block, n);
    return text;
}

std::string quoted(std::string_view text) {
    std::string out;
    vh::json::append_escaped(out, text);
    return out;
}

class PrintEvents : public vh::EventSink {
public:
    explicit PrintEvents(bool to_stdout) : to_stdout_(to_stdout) {}
    void emit(std::string_view event, std::string payload_json) override {
        std::string line = "{\"event\":" + quoted(event) + ",\"payload\":" + payload_json + "}";
        if (to_stdout_) {
            print_line(line);
        } else {
            std::lock_guard lock(output_mutex);
            std::cerr << line << std::endl;
        }
    }

private:
    bool to_stdout_;
};

// Sends one request and waits for its one answer; nullopt when the name matched nothing.
std::optional<vh::Reply> call(const vh::Dispatcher& dispatcher, const std::string& name, vh::Payload payload,
                              vh::EventSink& events) {
    std::mutex m;
    std::condition_variable done;
    std::optional<vh::Reply> reply;
    vh::Request request{name, std::move(payload),
                        [&](vh::Reply r) {
                            std::lock_guard lock(m);
                            reply = std::move(r);
                            done.notify_one();
                        },
                        &events};
    if (!dispatcher.invoke_handler(std::move(request))) return std::nullopt;
    std::unique_lock lock(m);
    done.wait(lock, [&] { return reply.has_value(); });
    return reply;
}

// The session's line for one answer.
std::string answer_line(const std::string& name, const std::optional<vh::Reply>& reply) {
    std::string head = "{\"command\":" + quoted(name);
    if (!reply) return head + ",\"ok\":false,\"error\":" + quoted(vh::command_not_found(name)) + "}";
    if (reply->ok) return head + ",\"ok\":true,\"value\":" + reply->body + "}";
    return head + ",\"ok\":false,\"error\":" + quoted(reply->body) + "}";
}

// Runs the command on this thread; its answer line names the argument keys it looked up.
std::string answer_with_keys(const vh::Dispatcher& dispatcher, const std::string& name, const vh::Payload& payload,
                             vh::EventSink& events) {
    const vh::CommandSpec* spec = dispatcher.find(name);
    if (!spec) return answer_line(name, std::nullopt);
    vh::KeyReads reads;
    std::string line = answer_line(name, vh::run_command(*spec, payload, events));
    line.pop_back();  // the record's closing brace
    line += ",\"keys\":[";
    for (std::size_t i = 0; i < reads.keys().size(); ++i) line += (i ? "," : "") + quoted(reads.keys()[i]);
    return line + "]}";
}

int run_session(const vh::Dispatcher& dispatcher) {
    PrintEvents events(true);
    std::vector<std::jthread> started;  // commands sent with "&", answered as they finish
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line == "wait") {
            started.clear();
            continue;
        }
        if (line == "exit") std::exit(0);  // at once, with commands still running
        const bool in_background = line.starts_with("& ");
        const bool noting_keys = line.starts_with("? ");
        if (in_background || noting_keys) line.erase(0, 2);
        const auto space = line.find(' ');
        const std::string name = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (name == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoll(rest)));
            continue;
        }
        vh::Payload payload;
        try {
            payload = vh::Payload::parse(rest.empty() ? "{}" : rest);
        } catch (const vh::json::ParseError& e) {
            std::cerr << "varnholt-invoke: bad JSON for " << name << ": " << e.what() << "\n";
            return 2;
        }
        if (noting_keys) {
            print_line(answer_with_keys(dispatcher, name, payload, events));
        } else if (in_background) {
            started.emplace_back([&dispatcher, &events, name, payload = std::move(payload)]() mutable {
                print_line(answer_line(name, call(dispatcher, name, std::move(payload), events)));
            });
        } else {
            print_line(answer_line(name, call(dispatcher, name, std::move(payload), events)));
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const vh::Dispatcher dispatcher;
    if (argc == 2 && std::string(argv[1]) == "--session") return run_session(dispatcher);
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const vh::CommandSpec& spec : vh::command_table()) print_line(std::string(spec.name));
        return 0;
    }

    bool bytes = false;
    int at = 1;
    if (argc > 1 && std::string(argv[1]) == "--bytes") {
        bytes = true;
        ++at;
    }
    if (argc - at < 1 || argc - at > 2) {
        std::cerr << "usage: varnholt-invoke COMMAND [JSON|-] | --bytes COMMAND | --session | --list\n";
        return 2;
    }
    const std::string name = argv[at];
    vh::Payload payload;
    if (bytes) {
        payload = vh::Payload::bytes();
    } else {
        std::string text = at + 1 < argc ? argv[at + 1] : "{}";
        if (text == "-") text = read_stdin();
        try {
            payload = vh::Payload::parse(std::move(text));
        } catch (const vh::json::ParseError& e) {
            std::cerr << "varnholt-invoke: bad JSON: " << e.what() << "\n";
            return 2;
        }
    }
    PrintEvents events(false);
    auto reply = call(dispatcher, name, std::move(payload), events);
    if (!reply) {
        print_line(quoted(vh::command_not_found(name)));
        return 1;
    }
    print_line(reply->ok ? reply->body : quoted(reply->body));
    return reply->ok ? 0 : 1;
}
