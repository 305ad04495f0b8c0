/*
 * Makes payloads out of JSON text and gives Args its key look-up and its one way to refuse. Each
 * JSON payload keeps its own text beside an index of its members, and a look-up hands that text to
 * the index again.
 */
#include "lib/command.hpp"

#include "json/writer.hpp"
#include "lib/key_reads.hpp"

namespace vh {

Payload Payload::parse(std::string text) {
    json::TextReader reader(text);
    Payload payload;
    payload.members_ = json::MemberIndex::read(reader);
    // The reader works on `text`, so it has to finish before the text is moved away.
    reader.end();
    payload.json_ = std::move(text);
    return payload;
}

Payload Payload::read(json::TextReader& reader, std::string_view text) {
    reader.peek();
    const std::size_t start = reader.offset();
    Payload payload;
    payload.members_ = json::MemberIndex::read(reader);
    payload.json_ = text.substr(start, reader.offset() - start);
    return payload;
}

Payload Payload::of(const json::Value& value) {
    json::Writer out;
    out.value(value);
    return parse(out.take());
}

Payload Payload::bytes() {
    Payload payload;
    payload.is_bytes_ = true;
    return payload;
}

std::optional<json::TextReader> Args::lookup(std::string_view key) const {
    // Noted before any refusal, so a key counts as read even when the look-up fails.
    note_key_read(key);
    if (payload_.is_bytes())
        refuse(key, "command " + std::string(command_) + " expected a value for key " + std::string(key) +
                        " but the IPC call used a bytes payload");
    return payload_.member(key);
}

void Args::refuse(std::string_view key, const std::string& reason) const {
    throw CommandError("invalid args `" + std::string(key) + "` for command `" + std::string(command_) +
                       "`: " + reason);
}

}  // namespace vh
