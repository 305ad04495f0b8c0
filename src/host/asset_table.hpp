#pragma once
// The interface's files compiled into the program, each one Brotli stream, and
// the policy hashes computed when they were embedded.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vh::host {

struct EmbeddedFile {
    std::string_view key;  // path from the build folder's root, beginning with "/"
    std::span<const unsigned char> brotli;
    std::size_t size;  // bytes once decompressed
};

enum class HashKind { script, style };

struct PolicyHash {
    HashKind kind;
    std::string_view source;  // "'sha256-<base64>'"
};

struct AssetTable {
    std::span<const EmbeddedFile> files;
    // Applied to every HTML page; the pages carry no hashes of their own.
    std::span<const PolicyHash> global_hashes;

    // The file's bytes, decompressed anew on every call; nothing for a key that
    // is not in the table or whose stream does not decompress.
    std::optional<std::string> lookup(std::string_view key) const;

    // The policy sources of one kind for an HTML page.
    std::vector<std::string> policy_sources(std::string_view html_key, HashKind kind) const;
};

// The table generated at build time from the interface's build folder.
AssetTable embedded_assets();

}  // namespace vh::host
