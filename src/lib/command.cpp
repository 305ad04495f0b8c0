#include "lib/command.hpp"

#include "json/writer.hpp"
#include "lib/key_reads.hpp"

namespace vh {

Payload Payload::parse(std::string text) {
    json::TextReader reader(text);
    reader.skip();
    reader.end();
    return Payload{std::move(text)};
}

Payload Payload::of(const json::Value& value) {
    json::Writer out;
    out.value(value);
    return Payload{out.take()};
}

std::optional<json::TextReader> Args::lookup(std::string_view key) const {
    note_key_read(key);
    if (payload_.is_bytes)
        refuse(key, "command " + std::string(command_) + " expected a value for key " + std::string(key) +
                        " but the IPC call used a bytes payload");
    json::TextReader reader(payload_.json);
    if (payload_.json.empty() || reader.peek() != json::TextReader::Kind::object) return std::nullopt;
    std::optional<json::TextReader> found;
    std::string name;
    reader.begin_object();
    while (reader.next_member(name)) {
        if (name == key) found = reader;
        reader.skip();
    }
    return found;
}

void Args::refuse(std::string_view key, const std::string& reason) const {
    throw CommandError("invalid args `" + std::string(key) + "` for command `" + std::string(command_) +
                       "`: " + reason);
}

}  // namespace vh
