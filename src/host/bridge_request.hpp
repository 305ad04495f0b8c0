#pragma once
// The messages of the page's bridge script: one request in, one reply out.

#include <cstddef>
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

// The largest message the host reads, in bytes of its UTF-8 text. The largest
// argument a screen sends is an autoexec's lines, a few hundred settings and
// binds of tens of kilobytes in all; this leaves room for a hundred times that.
inline constexpr std::size_t max_message_bytes = std::size_t(4) << 20;

// Messages up to this size are read on the GTK thread as they come; a longer one
// is read on a worker thread, so the window never waits for it.
inline constexpr std::size_t max_inline_message_bytes = std::size_t(64) << 10;

// The refusal of a longer message, answered before any of it is read.
std::string oversized_message_refusal();

// True for a URI on the app origin ("varnholt://localhost/..." exactly).
bool is_app_origin_uri(std::string_view uri);

// Reads {"key","cmd","args","bytes"} sent by the page shown at `page_uri`. A
// page of another origin, a message over the size cap or a wrong key is refused
// before anything is read further; such a request never reaches the dispatcher.
std::variant<BridgeRequest, Refusal> read_bridge_request(std::string_view message, std::string_view invoke_key,
                                                         std::string_view page_uri);

// Replies as the bridge script reads them: "v" + JSON value, or "e" + error text.
std::string value_reply(std::string_view json);
std::string error_reply(std::string_view text);

}  // namespace vh::host
