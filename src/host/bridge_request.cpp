/*
 * Turns one message from the page into a command with its payload, or into a refusal, and marks
 * replies with a leading letter. Origin and size are checked before the parser sees any of the
 * text. The key is compared only after the whole text has been parsed, because the members may
 * come in any order.
 */
#include "host/bridge_request.hpp"

#include <optional>

#include "host/app_context.hpp"
#include "json/reader.hpp"

namespace vh::host {
namespace {

// Compares without stopping at the first difference, so timing tells nothing.
bool same_key(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

std::string oversized_message_refusal() {
    return "Request refused: the message is larger than " + std::to_string(max_message_bytes) + " bytes";
}

bool is_app_origin_uri(std::string_view uri) {
    // The character after the origin must be a slash; a longer host name that merely begins like
    // the origin would pass otherwise. The bare origin without a path fails as well.
    return uri.starts_with(app_origin) && uri.size() > app_origin.size() && uri[app_origin.size()] == '/';
}

std::variant<BridgeRequest, Refusal> read_bridge_request(std::string_view message, std::string_view invoke_key,
                                                         std::string_view page_uri) {
    if (!is_app_origin_uri(page_uri)) return Refusal{"Request refused: the page is not of the application's origin"};
    if (message.size() > max_message_bytes) return Refusal{oversized_message_refusal()};
    // One pass over the text, nothing built of the arguments but their members'
    // places; of a repeated member the last counts.
    std::optional<json::Value> key, cmd, bytes;
    Payload args;
    try {
        json::TextReader reader(message);
        if (reader.peek() == json::TextReader::Kind::object) {
            reader.begin_object();
            std::string name;
            while (reader.next_member(name)) {
                if (name == "args") {
                    args = Payload::read(reader, message);
                } else if (name == "key" || name == "cmd" || name == "bytes") {
                    (name == "key" ? key : name == "cmd" ? cmd : bytes) = reader.leaf();
                } else {
                    reader.skip();
                }
            }
        } else {
            // A top-level value that is no object leaves the key empty, so it is refused for its
            // key and not as malformed.
            reader.skip();
        }
        reader.end();
    } catch (const std::exception&) {
        return Refusal{"Request refused: malformed message"};
    }
    if (!key || !key->is_string() || !same_key(key->as_string(), invoke_key))
        return Refusal{"Request refused: wrong invoke key"};
    if (!cmd || !cmd->is_string()) return Refusal{"Request refused: malformed message"};
    // Only a JSON true counts. It makes the bytes payload replace whatever args held; any other
    // value leaves args in force.
    const bool is_bytes = bytes && bytes->is_bool() && bytes->as_bool();
    return BridgeRequest{cmd->as_string(), is_bytes ? Payload::bytes() : std::move(args)};
}

std::string value_reply(std::string_view json) { return "v" + std::string(json); }

std::string error_reply(std::string_view text) { return "e" + std::string(text); }

}  // namespace vh::host
