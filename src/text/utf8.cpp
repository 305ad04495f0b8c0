#include "text/utf8.hpp"

#include <cstdint>
#include <cstring>

namespace vh::text {
namespace {

// Length of the well-formed sequence at `at`, or 0 when it is ill-formed; on 0,
// `bad` is the length of the maximal ill-formed subpart (at least 1).
std::size_t sequence_length(std::string_view s, std::size_t at, std::size_t& bad) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    bad = 1;
    if (lead < 0x80) return 1;
    std::size_t need;
    unsigned char lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) need = 1;
    else if (lead == 0xE0) {
        need = 2;
        lo = 0xA0;
    } else if (lead == 0xED) {
        need = 2;
        hi = 0x9F;
    } else if (lead >= 0xE1 && lead <= 0xEF) need = 2;
    else if (lead == 0xF0) {
        need = 3;
        lo = 0x90;
    } else if (lead == 0xF4) {
        need = 3;
        hi = 0x8F;
    } else if (lead >= 0xF1 && lead <= 0xF3) need = 3;
    else return 0;
    for (std::size_t i = 1; i <= need; ++i) {
        if (at + i >= s.size()) return 0;
        const unsigned char c = byte(at + i);
        const unsigned char min = i == 1 ? lo : 0x80;
        const unsigned char max = i == 1 ? hi : 0xBF;
        if (c < min || c > max) return 0;
        bad = i + 1;
    }
    return need + 1;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
    std::size_t at = 0, bad = 0;
    while (at < bytes.size()) {
        // Runs of ASCII, the bulk of every game file, are checked eight bytes at a time.
        std::uint64_t word;
        if (bytes.size() - at >= sizeof word) {
            std::memcpy(&word, bytes.data() + at, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                at += sizeof word;
                continue;
            }
        }
        const std::size_t n = sequence_length(bytes, at, bad);
        if (n == 0) return false;
        at += n;
    }
    return true;
}

std::string to_utf8_lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t at = 0, bad = 0;
    while (at < bytes.size()) {
        const std::size_t n = sequence_length(bytes, at, bad);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            at += bad;
        } else {
            out.append(bytes.substr(at, n));
            at += n;
        }
    }
    return out;
}

}  // namespace vh::text
