/*
 * Finds an embedded file by scanning the table for its exact key and unpacks its Brotli stream
 * into a fresh string, and collects the global policy hashes of one kind.
 */
#include "host/asset_table.hpp"

#include <brotli/decode.h>

namespace vh::host {

std::optional<std::string> AssetTable::lookup(std::string_view key) const {
    for (const EmbeddedFile& file : files) {
        if (file.key != key) continue;
        std::string out(file.size, '\0');
        // Goes in as the buffer's capacity and comes back as the bytes produced, so a stream
        // shorter than the recorded size is refused too.
        std::size_t written = out.size();
        const BrotliDecoderResult result = BrotliDecoderDecompress(file.brotli.size(), file.brotli.data(), &written,
                                                                   reinterpret_cast<std::uint8_t*>(out.data()));
        if (result != BROTLI_DECODER_RESULT_SUCCESS || written != file.size) return std::nullopt;
        return out;
    }
    return std::nullopt;
}

std::vector<std::string> AssetTable::policy_sources(std::string_view, HashKind kind) const {
    std::vector<std::string> sources;
    for (const PolicyHash& hash : global_hashes)
        if (hash.kind == kind) sources.emplace_back(hash.source);
    return sources;
}

}  // namespace vh::host
