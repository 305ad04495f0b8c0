#pragma once
// Steam's list of library folders (steamapps/libraryfolders.vdf).

#include <string>
#include <string_view>
#include <vector>

namespace vh::cs2 {

// The library folders in file order, each token's text unchanged. Reads both the
// block form (numbered entry blocks with a "path" line; nothing deeper counts)
// and the flat form (index and folder on one line under the root block).
std::vector<std::string> read_library_folders(std::string_view text);

struct LibraryEntry {
    std::string folder;
    bool lists_game = false;  // the entry's "apps" list names the game (730)
};

// The folders of read_library_folders, each with whether Steam lists the game
// as installed there; folders of the flat form list nothing.
std::vector<LibraryEntry> read_library_entries(std::string_view text);

// An optional "+", then one or more ASCII digits, with a value that fits in 32 bits.
bool is_index_token(std::string_view token);

}  // namespace vh::cs2
