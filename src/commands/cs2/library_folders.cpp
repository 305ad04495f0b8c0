/*
 * Reads the library list in one pass over its lines, with a brace depth and a few flags instead of
 * a parsed tree. It accepts both forms of an entry: an index with the folder on the same line, and
 * an index followed by a block holding "path" and "apps". Blocks it does not know only move the
 * depth.
 */
#include "commands/cs2/library_folders.hpp"

#include <cstdint>

#include "commands/cs2/quoted_tokens.hpp"
#include "commands/cs2/text_lines.hpp"
#include "commands/cs2/unicode_case.hpp"

namespace vh::cs2 {

// An optional "+" and then digits, up to 4294967295; a lone "+" or an empty token is no index.
bool is_index_token(std::string_view token) {
    if (token.starts_with('+')) token.remove_prefix(1);
    if (token.empty()) return false;
    std::uint64_t value = 0;
    for (const char c : token) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + std::uint64_t(c - '0');
        // Tested after every digit, so the value stays far below the 64-bit limit however long the
        // token is.
        if (value > UINT32_MAX) return false;
    }
    return true;
}

std::vector<LibraryEntry> read_library_entries(std::string_view text) {
    constexpr int unset = -1;
    std::vector<LibraryEntry> entries;
    int depth = 0;
    // Depths in a block entry: the index line stands at 1, "path" and "apps" at 2, and the
    // application ids at 3.
    int entry_depth = unset;  // depth of the line naming the current library entry
    bool in_entry = false;
    // The current entry's folder (once its "path" line is read) and its list
    // of installed applications, which may stand before or after that line.
    constexpr std::size_t no_folder = SIZE_MAX;
    // An index rather than a pointer, because growing the vector may move its elements.
    std::size_t entry_folder = no_folder;
    bool entry_lists_game = false;
    bool apps_named = false;  // the last line of the entry's block was "apps"
    bool in_apps = false;
    ContentLines lines(text);
    while (const auto line = lines.next()) {
        // Taken before the brace is handled, so a closing brace is still judged by the depth of
        // the block it ends.
        const bool inside_entry_block = in_entry && depth == entry_depth + 1;
        switch (brace_line(*line)) {
            case BraceLine::close:
                if (in_apps && depth == entry_depth + 2) in_apps = false;
                if (inside_entry_block) {
                    entry_depth = unset;
                    in_entry = false;
                }
                --depth;
                continue;
            case BraceLine::open:
                // Only a brace directly after the "apps" line opens the application list; another
                // block opening here clears the flag.
                in_apps = apps_named && inside_entry_block;
                apps_named = false;
                ++depth;
                continue;
            case BraceLine::none:
                break;
        }
        // An ordinary line between "apps" and its brace cancels the pending name.
        apps_named = false;
        std::vector<std::string> tokens = split_quoted_tokens(*line);
        if (tokens.size() == 1 && depth == 1 && is_index_token(tokens[0])) {
            entry_depth = 1;
            in_entry = true;
            entry_folder = no_folder;
            entry_lists_game = false;
        } else if (tokens.size() == 2 && depth == 1 && is_index_token(tokens[0])) {
            // The one-line form carries no application list, so the game is never marked as listed
            // here.
            entries.push_back({std::move(tokens[1]), false});
        } else if (tokens.size() == 2 && inside_entry_block && equals_ignore_ascii_case(tokens[0], "path")) {
            entry_folder = entries.size();
            entries.push_back({std::move(tokens[1]), entry_lists_game});
        } else if (tokens.size() == 1 && inside_entry_block && equals_ignore_ascii_case(tokens[0], "apps")) {
            apps_named = true;
        } else if (tokens.size() == 2 && in_apps && in_entry && depth == entry_depth + 2 && tokens[0] == "730") {
            // Kept for a "path" line still to come; when the folder was already stored, its entry
            // is marked directly below.
            entry_lists_game = true;
            if (entry_folder != no_folder) entries[entry_folder].lists_game = true;
        }
    }
    return entries;
}

// Same reading with the installed-game flags dropped; the order of the entries is kept.
std::vector<std::string> read_library_folders(std::string_view text) {
    std::vector<std::string> folders;
    for (LibraryEntry& entry : read_library_entries(text)) folders.push_back(std::move(entry.folder));
    return folders;
}

}  // namespace vh::cs2
