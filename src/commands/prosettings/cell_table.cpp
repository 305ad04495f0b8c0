#include "commands/prosettings/cell_table.hpp"

#include <string>

#include "commands/prosettings/page_text.hpp"

namespace vh::prosettings {
namespace {

constexpr std::string_view label_marker = "data-field=\"";
constexpr std::string_view cell_open = "<td>";
constexpr std::string_view cell_close = "</td>";
// Counted from the label marker's first byte.
constexpr std::size_t cell_window_bytes = 512;

constexpr std::size_t npos = std::string_view::npos;

// Finds a needle at or after positions that never decrease between calls, and
// remembers the last hit so no part of the text is searched twice.
class ForwardFinder {
public:
    ForwardFinder(std::string_view text, std::string_view needle) : text_(text), needle_(needle) {}

    std::size_t find(std::size_t from) {
        if (!searched_ || (found_ != npos && found_ < from)) {
            found_ = text_.find(needle_, from);
            searched_ = true;
        }
        return found_;
    }

private:
    std::string_view text_;
    std::string_view needle_;
    std::size_t found_ = npos;
    bool searched_ = false;
};

bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The window's end, moved back to the start of a character it would cut.
std::size_t cell_window_end(std::string_view page, std::size_t marker_at) {
    std::size_t end = std::min(page.size(), marker_at + cell_window_bytes);
    while (end > marker_at && end < page.size() && is_continuation_byte(page[end])) --end;
    return end;
}

}  // namespace

std::string strip_tags(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    bool in_tag = false;
    for (char c : cell) {
        if (c == '<') in_tag = true;
        else if (c == '>') in_tag = false;
        else if (!in_tag) out += c;
    }
    return out;
}

CellTable collect_labelled_cells(std::string_view page) {
    CellTable cells;
    ForwardFinder window_open(page, cell_open);
    ForwardFinder next_open(page, cell_open);
    ForwardFinder next_close(page, cell_close);

    // Labels whose windows reach the same cell share its text.
    std::size_t last_cell_at = npos;
    std::string last_text;

    std::size_t search_from = 0;
    for (;;) {
        const std::size_t marker_at = page.find(label_marker, search_from);
        if (marker_at == npos) break;
        const std::size_t label_at = marker_at + label_marker.size();
        const std::size_t quote_at = page.find('"', label_at);
        if (quote_at == npos) break;
        search_from = quote_at;

        const std::string_view label = page.substr(label_at, quote_at - label_at);
        if (label.empty() || cells.contains(label)) continue;

        const std::size_t cell_at = window_open.find(label_at);
        if (cell_at == npos || cell_at + cell_open.size() > cell_window_end(page, marker_at)) continue;
        if (cell_at != last_cell_at) {
            const std::size_t text_at = cell_at + cell_open.size();
            const std::size_t close_at = next_close.find(text_at);
            if (close_at == npos) continue;
            // An unclosed cell ends where the next one opens, as in HTML; this also
            // keeps cells from overlapping, so each byte is stripped only once.
            const std::size_t end = std::min(close_at, next_open.find(text_at));
            last_cell_at = cell_at;
            last_text = std::string(trim_white_space(strip_tags(page.substr(text_at, end - text_at))));
        }
        if (!last_text.empty()) cells.emplace(label, last_text);
    }
    return cells;
}

}  // namespace vh::prosettings
