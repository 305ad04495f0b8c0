/*
 * Checks how a request path becomes a full response: the path is decoded to a file name, the file
 * is found in the asset table and unpacked, and a type and headers are added. The fixture
 * compresses short literals with Brotli and registers them beside one undecodable entry and one
 * script hash. Each test that needs a table builds its own fixture; the last test calls the name
 * and type functions directly.
 */
#include <gtest/gtest.h>

#include <brotli/encode.h>

#include <deque>
#include <vector>

#include "host/page_request.hpp"

namespace vh::host {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view png_bytes = "\x89PNG\r\n\x1a\n...."sv;
// The sv suffix is needed for the zero bytes in the RIFF size: converted from a plain C string,
// the view would stop after five bytes.
constexpr std::string_view webp_bytes = "RIFF\x10\0\0\0WEBPVP8 "sv;
constexpr std::string_view jpeg_bytes = "\xFF\xD8\xFF\xE0...."sv;
constexpr std::string_view page_text = "<!doctype html>\n<html lang=\"en\"><body><div id=\"root\"></div></body></html>";
constexpr std::string_view policy =
    "default-src 'self'; script-src 'self' 'unsafe-eval'; style-src 'self' 'unsafe-inline'";

// A small table built the way the generator builds the real one.
class Fixture {
public:
    Fixture() {
        add("/index.html", page_text);
        add("/assets/index-B09TjVlj.js", "console.log(1)");
        add("/assets/index-D3DvJ016.css", "body{margin:0}");
        add("/maps/Dust_II.jpg", jpeg_bytes);
        add("/maps/anubis.jpg", webp_bytes);
        add("/brand/lumora-app-icon.png", png_bytes);
        add("/docs/index.html", "<html><body>docs</body></html>");
        files_.push_back(EmbeddedFile{"/broken.js", broken_, 10});
        hashes_.push_back(PolicyHash{HashKind::script, "'sha256-Bundle='"});
    }
    AssetTable table() const { return AssetTable{files_, hashes_}; }

private:
    void add(std::string_view key, std::string_view data) {
        // Sized for the worst case first. The encoder takes the capacity through size and puts the
        // written length back there, so the string is trimmed before the entry records its pointer
        // and length.
        std::string& out = streams_.emplace_back(BrotliEncoderMaxCompressedSize(data.size()) + 16, '\0');
        std::size_t size = out.size();
        BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, data.size(),
                              reinterpret_cast<const std::uint8_t*>(data.data()), &size,
                              reinterpret_cast<std::uint8_t*>(out.data()));
        out.resize(size);
        files_.push_back(
            EmbeddedFile{key, {reinterpret_cast<const unsigned char*>(out.data()), out.size()}, data.size()});
    }
    // The entries in files_ are built from pointers into these strings. A deque leaves existing
    // elements in place when one is added at the end; a vector could move short strings, whose
    // bytes may lie inside the string object itself.
    std::deque<std::string> streams_;
    std::vector<EmbeddedFile> files_;
    std::vector<PolicyHash> hashes_;
    const unsigned char broken_[4] = {1, 2, 3, 4};
};

std::string header(const PageResponse& r, std::string_view name) {
    for (const auto& [n, v] : r.headers)
        if (n == name) return v;
    return "<none>";
}

TEST(PageRequest, PathsResolveToFilesOrThePage) {
    const Fixture fixture;
    const AssetTable table = fixture.table();
    struct Case {
        const char* path;
        std::string_view body;
        const char* type;
    };
    // An unknown or damaged file still answers 200 with the main page, so the body and type show
    // which rule applied. %5F decodes to an underscore and so finds Dust_II.jpg, and a doubled
    // leading slash makes no difference.
    const Case cases[] = {
        {"/", page_text, "text/html"},
        {"/index.html", page_text, "text/html"},
        {"/settings", page_text, "text/html"},  // client route
        {"/settings/", page_text, "text/html"},
        {"/assets/index-XXXX.js", page_text, "text/html"},  // unknown script: the page, typed by content
        {"/broken.js", page_text, "text/html"},  // a stream that does not decompress
        {"/maps/anubis.jpg", webp_bytes, "image/webp"},  // typed by content, not by name
        {"/maps/Dust%5FII.jpg", jpeg_bytes, "image/jpeg"},
        {"//brand/lumora-app-icon.png", png_bytes, "image/png"},
        {"/assets/index-B09TjVlj.js", "console.log(1)", "text/javascript"},
        {"/assets/index-D3DvJ016.css", "body{margin:0}", "text/css"},
        {"/docs", "<html><body>docs</body></html>", "text/html"},  // path + "/index.html"
    };
    for (const Case& c : cases) {
        const PageResponse r = answer_page_request(table, policy, "varnholt://localhost", c.path);
        EXPECT_EQ(r.status, 200) << c.path;
        EXPECT_EQ(r.body, c.body) << c.path;
        EXPECT_EQ(r.content_type, c.type) << c.path;
        EXPECT_EQ(header(r, "Access-Control-Allow-Origin"), "varnholt://localhost") << c.path;
    }
}

TEST(PageRequest, OnlyHtmlCarriesThePolicyWithTheBundleHash) {
    const Fixture fixture;
    const PageResponse page = answer_page_request(fixture.table(), policy, "varnholt://localhost", "/");
    EXPECT_EQ(header(page, "Content-Security-Policy"),
              "default-src 'self'; script-src 'self' 'unsafe-eval' 'sha256-Bundle='; style-src 'self' 'unsafe-inline'");
    const PageResponse css =
        answer_page_request(fixture.table(), policy, "varnholt://localhost", "/assets/index-D3DvJ016.css");
    EXPECT_EQ(header(css, "Content-Security-Policy"), "<none>");
}

TEST(PageRequest, NamesAndTypes) {
    EXPECT_EQ(request_file_name("/"), "index.html");
    EXPECT_EQ(request_file_name(""), "index.html");
    // %2F becomes a slash, while the lone percent sign at the end has no digits to decode and is
    // kept.
    EXPECT_EQ(request_file_name("/a%2Fb%"), "a/b%");
    // The byte FF is not valid UTF-8 and is replaced by U+FFFD, which is three bytes long.
    EXPECT_EQ(request_file_name("/%FF"), "\xEF\xBF\xBD");
    struct Case {
        const char* path;
        std::string_view body;
        const char* type;
    };
    // Markup in the body outranks a .json ending, even after spaces and in capitals, but not .svg.
    // An unknown or absent ending falls back to text/html.
    const Case cases[] = {
        {"/x.svg", "<html>", "image/svg+xml"},  // .svg is never sniffed
        {"/x.svg", "<svg/>", "image/svg+xml"}, {"/x.mjs", "export {}", "text/javascript"},
        {"/x.json", "{}", "application/json"}, {"/x.ico", "....", "image/vnd.microsoft.icon"},
        {"/x.txt", "text", "text/plain"},      {"/x.unknown", "data", "text/html"},
        {"/noext", "data", "text/html"},       {"/x.json", "  <HTML>", "text/html"},
    };
    for (const Case& c : cases) EXPECT_EQ(content_type_for(c.path, c.body), c.type) << c.path;
}

}  // namespace
}  // namespace vh::host
