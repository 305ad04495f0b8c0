/*
 * Turns a requested path into a complete response. The path is decoded to a name, the name is
 * tried as a series of table keys, and the first key found supplies the body. The content type
 * then comes from the body's leading bytes or the requested path, while the key that matched
 * decides whether a policy header is added.
 */
#include "host/page_request.hpp"

#include <array>
#include <cctype>
#include <optional>

#include "host/content_policy.hpp"
#include "text/utf8.hpp"

namespace vh::host {
namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Escapes become raw bytes first and UTF-8 is repaired only at the end, so a character spread over
// several escapes joins up: "%C3%A9" gives one letter. A "%" without two hex digits after it stays
// as it is, so "%zz" is unchanged.
std::string percent_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hex_digit(text[i + 1]), lo = hex_digit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return text::to_utf8_lossy(out);
}

bool ends_with(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Only the text is lowered, so the head must be given in lower case.
bool starts_with_ci(std::string_view text, std::string_view head) {
    if (text.size() < head.size()) return false;
    for (std::size_t i = 0; i < head.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != head[i]) return false;
    return true;
}

// HTML by its opening tag after leading white space, as browsers sniff it.
bool looks_like_html(std::string_view body) {
    const std::size_t start = body.find_first_not_of(" \t\n\f\r");
    if (start == std::string_view::npos) return false;
    body.remove_prefix(start);
    static constexpr std::array<std::string_view, 6> tags = {"<!doctype html", "<html", "<head",
                                                             "<script",        "<body", "<!--"};
    for (std::string_view tag : tags) {
        if (!starts_with_ci(body, tag)) continue;
        if (tag == "<!--") return true;
        // The tag name must end here, or "<header>" would pass for "<head"; the comment opener
        // above needs no such end.
        if (body.size() > tag.size() && (body[tag.size()] == ' ' || body[tag.size()] == '>')) return true;
    }
    return false;
}

std::optional<std::string> sniff(std::string_view body) {
    struct Signature {
        std::size_t offset;
        std::string_view bytes;
        const char* type;
    };
    using namespace std::string_view_literals;
    // The literals carry their length because some hold NUL bytes, at which a plain C string would
    // end. The wasm entry is split in two since "\x00a" would read as a single escape.
    static constexpr std::array<Signature, 14> signatures = {{
        {0, "\x89PNG\r\n\x1a\n"sv, "image/png"},
        {0, "\xFF\xD8\xFF"sv, "image/jpeg"},
        {0, "GIF87a"sv, "image/gif"},
        {0, "GIF89a"sv, "image/gif"},
        {8, "WEBP"sv, "image/webp"},
        {0, "BM"sv, "image/bmp"},
        {0, "\x00\x00\x01\x00"sv, "image/x-icon"},
        {0, "%PDF-"sv, "application/pdf"},
        {0, "wOFF"sv, "font/woff"},
        {0, "wOF2"sv, "font/woff2"},
        {0,
         "\x00"
         "asm"sv,
         "application/wasm"},
        {4, "ftyp"sv, "video/mp4"},
        {0, "OggS"sv, "audio/ogg"},
        {0, "PK\x03\x04"sv, "application/zip"},
    }};
    for (const Signature& s : signatures) {
        // Offset 8 stands for the WebP entry alone: "RIFF" also opens other formats, so both marks
        // are needed. A new entry at offset 8 would get this check too.
        if (s.offset == 8 && !body.starts_with("RIFF")) continue;
        // The size is compared first because substr throws when the offset lies past the end of a
        // short body.
        if (body.size() >= s.offset + s.bytes.size() && body.substr(s.offset, s.bytes.size()) == s.bytes) return s.type;
    }
    if (looks_like_html(body)) return "text/html";
    return std::nullopt;
}

std::string type_by_extension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // A dot with a slash after it belongs to a folder, so "/v1.2/about" has no extension. The
    // table match below is case-sensitive: "CSS" falls through to HTML.
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return "text/html";
    const std::string_view ext = path.substr(dot + 1);
    struct Entry {
        std::string_view ext;
        const char* type;
    };
    static constexpr std::array<Entry, 17> table = {{
        {"css", "text/css"},
        {"less", "text/css"},
        {"sass", "text/css"},
        {"styl", "text/css"},
        {"csv", "text/csv"},
        {"html", "text/html"},
        {"ico", "image/vnd.microsoft.icon"},
        {"js", "text/javascript"},
        {"mjs", "text/javascript"},
        {"json", "application/json"},
        {"jsonld", "application/ld+json"},
        {"mp4", "video/mp4"},
        {"bin", "application/octet-stream"},
        {"rtf", "application/rtf"},
        {"svg", "image/svg+xml"},
        {"txt", "text/plain"},
        {"htm", "text/html"},
    }};
    for (const Entry& e : table)
        if (e.ext == ext) return e.type;
    return "text/html";
}

}  // namespace

std::string request_file_name(std::string_view path) {
    // Cut before decoding, so an escaped slash at the end survives, whereas leading slashes are
    // cut after decoding, escaped or not: "/docs/" and "%2Fdocs" both give "docs".
    if (!path.empty() && path.back() == '/') path.remove_suffix(1);
    std::string decoded = percent_decode(path);
    const std::size_t start = decoded.find_first_not_of('/');
    decoded.erase(0, start == std::string::npos ? decoded.size() : start);
    return decoded.empty() ? "index.html" : decoded;
}

std::string content_type_for(std::string_view requested_path, std::string_view body) {
    // An SVG may open with a comment, which the sniffing would take for HTML.
    if (!ends_with(requested_path, ".svg")) {
        if (auto sniffed = sniff(body)) return *sniffed;
    }
    return type_by_extension(requested_path);
}

PageResponse answer_page_request(const AssetTable& assets, std::string_view policy, std::string_view origin,
                                 std::string_view requested_path) {
    const std::string name = request_file_name(requested_path);
    std::string key;
    std::optional<std::string> body;
    // For "about" the keys are "/about", "/about.html", "/about/index.html" and "/index.html". An
    // unknown path thus gets the page itself with status 200.
    for (const std::string& candidate :
         {"/" + name, "/" + name + ".html", "/" + name + "/index.html", std::string("/index.html")}) {
        body = assets.lookup(candidate);
        if (body) {
            key = candidate;
            break;
        }
    }
    PageResponse response;
    if (!body) {  // only when the table lacks its page
        response.status = 404;
        response.content_type = "text/plain";
        return response;
    }
    response.content_type = content_type_for(requested_path, *body);
    response.headers.emplace_back("Access-Control-Allow-Origin", std::string(origin));
    // Judged by the key found, not the path asked for, so "/" and unknown paths answered with the
    // page get the policy too, with the hashes of the file really sent.
    if (ends_with(key, ".html")) {
        const auto scripts = assets.policy_sources(key, HashKind::script);
        const auto styles = assets.policy_sources(key, HashKind::style);
        response.headers.emplace_back("Content-Security-Policy", policy_with_sources(policy, scripts, styles));
    }
    // Moved out last, since the content type is read from it above.
    response.body = std::move(*body);
    return response;
}

}  // namespace vh::host
