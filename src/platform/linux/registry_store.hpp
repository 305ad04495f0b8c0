#pragma once
// The emulated registry: every key and value lives in one JSON file, kept in
// memory once read and read again only when the file changed; each change
// rewrites it whole, one line per key. The file maps full key paths to their
// values in order:
//   {"HKEY_CURRENT_USER\\Software\\Valve\\Steam\\Apps\\730":
//      {"Cloud": {"type": "REG_DWORD", "data": 1}}}
// Types: REG_SZ and REG_EXPAND_SZ (text), REG_MULTI_SZ (array of texts),
// REG_DWORD, REG_DWORD_BIG_ENDIAN and REG_QWORD (numbers), REG_BINARY (hex
// text). A key listed implies its parents; "HKCU"/"HKLM" are read as well.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/env.hpp"
#include "platform/registry.hpp"
#include "platform/registry_fallback.hpp"

namespace vh::platform::registry {

// Where the store's file lies.
struct StoreLocation {
    // $APPDATA or $HOME when the file lies in the data folder below it, which
    // is opened without following links (and created, each new folder synced
    // into its parent, by the first change); empty when `file` is a path of
    // its own.
    std::string data_root;
    // The file's name in the data folder, or its path.
    std::string file;
};

// nullopt when no place can be found for the store.
using StorePath = std::function<std::optional<StoreLocation>()>;
using Fallback = std::function<std::optional<FallbackKey>(Hive, std::string_view)>;

// A registry over the file that `store_path` names at each operation. Reads of
// keys or values the file lacks go to `fallback` (may be empty). A file that is
// missing reads as empty; one that cannot be read or parsed, or is larger than
// any store of ours (4 MiB), reads as empty and refuses every change
// (access_denied, registry_corrupt, or registry_io_failed with "File too
// large" for its size), so nothing in it is lost. A change the file system
// refuses for a cause of its own (a full disk, a link at the data folder)
// answers registry_io_failed with the system's text, and so does a change that
// would make the file larger than the reader takes ("File too large"): nothing
// is written then. Each change is made under the file's turn (FileTurn), which
// every copy of the program honours, on the store as it is then.
std::unique_ptr<Registry> make_emulated_registry(StorePath store_path, Fallback fallback);

// $VARNHOLT_REGISTRY when set and not empty, else emulated-registry.json in the
// data folder of $APPDATA or $HOME.
std::optional<StoreLocation> emulated_registry_location();

}  // namespace vh::platform::registry
