#include "host/bridge_request.hpp"

#include "host/app_context.hpp"
#include "json/parse.hpp"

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
    return uri.starts_with(app_origin) && uri.size() > app_origin.size() && uri[app_origin.size()] == '/';
}

std::variant<BridgeRequest, Refusal> read_bridge_request(std::string_view message, std::string_view invoke_key,
                                                         std::string_view page_uri) {
    if (!is_app_origin_uri(page_uri)) return Refusal{"Request refused: the page is not of the application's origin"};
    if (message.size() > max_message_bytes) return Refusal{oversized_message_refusal()};
    json::Value value;
    try {
        value = json::parse(message);
    } catch (const std::exception&) {
        return Refusal{"Request refused: malformed message"};
    }
    const json::Value* key = value.find("key");
    if (!key || !key->is_string() || !same_key(key->as_string(), invoke_key))
        return Refusal{"Request refused: wrong invoke key"};
    const json::Value* cmd = value.find("cmd");
    if (!cmd || !cmd->is_string()) return Refusal{"Request refused: malformed message"};
    BridgeRequest request{cmd->as_string(), {}};
    const json::Value* bytes = value.find("bytes");
    request.payload.is_bytes = bytes && bytes->is_bool() && bytes->as_bool();
    if (const json::Value* args = value.find("args")) request.payload.value = *args;
    return request;
}

std::string value_reply(std::string_view json) { return "v" + std::string(json); }

std::string error_reply(std::string_view text) { return "e" + std::string(text); }

}  // namespace vh::host
