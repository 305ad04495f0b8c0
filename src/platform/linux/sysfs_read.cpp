/*
 * Reads small files and lists folders, expressing failure as nullopt, an empty or partial list, or
 * false. Numbers build on values: read_value strips the trailing line feed that such files usually
 * carry, without which read_number's demand for nothing but digits would fail.
 */
#include "platform/linux/sysfs_read.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

#include "platform/files/files.hpp"

namespace vh::platform::sysfs {

namespace fs = std::filesystem;

// The result points into the caller's text and must not outlive it. The casts are needed because
// isspace is undefined for negative chars.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A one-value sysfs or procfs file, trimmed; nullopt when missing or empty.
std::optional<std::string> read_value(const std::string& path) {
    std::optional<std::string> text = read_text_file(path);
    if (!text) return std::nullopt;
    std::string value(trim(*text));
    if (value.empty()) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> read_number(const std::string& path) {
    std::optional<std::string> text = read_value(path);
    if (!text) return std::nullopt;
    std::uint64_t n = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
    // Rejects a partial match such as "12 kB", as well as a sign, a hexadecimal prefix or an
    // overflow.
    if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return n;
}

// Entry names of a folder, in natural order ("card2" before "card10").
std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code overloads do not throw on a failed listing; an error midway ends the loop and
    // keeps the names gathered so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // Length of the trailing run of digits. For a name of digits alone the search returns
        // npos, and the unsigned arithmetic wraps round to the full length.
        auto digits = [](const std::string& s) { return s.size() - s.find_last_not_of("0123456789") - 1; };
        const std::size_t da = digits(a), db = digits(b);
        const std::string_view stem_a(a.data(), a.size() - da), stem_b(b.data(), b.size() - db);
        if (stem_a != stem_b || da == db) return a < b;
        return da < db;
    });
    return names;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool starts_with(std::string_view s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace vh::platform::sysfs
