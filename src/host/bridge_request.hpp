#pragma once
// The messages of the page's bridge script: one request in, one reply out.

#include <string>
#include <string_view>
#include <variant>

#include "lib/command.hpp"

namespace vh::host {

struct BridgeRequest {
    std::string command;
    Payload payload;
};

struct Refusal {
    std::string text;
};

// True for a URI on the app origin ("varnholt://localhost/..." exactly).
bool is_app_origin_uri(std::string_view uri);

// Reads {"key","cmd","args","bytes"} sent by the page shown at `page_uri`. A
// page of another origin or a wrong key is refused before anything is read
// further; such a request never reaches the dispatcher.
std::variant<BridgeRequest, Refusal> read_bridge_request(std::string_view message, std::string_view invoke_key,
                                                         std::string_view page_uri);

// Replies as the bridge script reads them: "v" + JSON value, or "e" + error text.
std::string value_reply(std::string_view json);
std::string error_reply(std::string_view text);

}  // namespace vh::host
