/*
 * Turns the system's identity files into plain values. read takes the first of two os-release
 * files that yields text and hands it to parse, which splits the lines and lets unquoted clean
 * each value. kernel_release reads its own file and needs none of this. Nothing is cached, so each
 * call reads again.
 */
#include "platform/linux/os_release.hpp"

#include "platform/files/files.hpp"
#include "platform/linux/sysfs_read.hpp"
#include "platform/system_root.hpp"

namespace vh::platform::os_release {
namespace {

std::string unquoted(std::string_view value) {
    // Quotes go only when the same mark stands at both ends; a value with just an opening quote is
    // kept as it is.
    if (value.size() < 2 || (value.front() != '"' && value.front() != '\'') || value.back() != value.front())
        return std::string(value);
    const char quote = value.front();
    value = value.substr(1, value.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // As in the shell, a backslash escapes only inside double quotes. The bounds check lets a
        // backslash at the very end stand for itself.
        if (quote == '"' && value[i] == '\\' && i + 1 < value.size()) ++i;
        out += value[i];
    }
    return out;
}

}  // namespace

std::map<std::string, std::string> parse(std::string_view text) {
    std::map<std::string, std::string> fields;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = sysfs::trim(text.substr(0, end));
        // A last line without a line feed has end equal to the size, so the step past it is
        // capped.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == '#') continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0) continue;
        // The split is at the first '=', so later ones stay in the value. A repeated key keeps its
        // last value.
        fields[std::string(line.substr(0, eq))] = unquoted(line.substr(eq + 1));
    }
    return fields;
}

std::map<std::string, std::string> read(const std::string& root) {
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"})
        if (std::optional<std::string> text = read_text_file(under_root(root, path))) return parse(*text);
    return {};
}

std::optional<std::string> kernel_release(const std::string& root) {
    std::optional<std::string> text = read_text_file(under_root(root, "/proc/sys/kernel/osrelease"));
    if (!text) return std::nullopt;
    std::string release(sysfs::trim(*text));
    // A blank file counts as absent, so a returned release is never empty.
    if (release.empty()) return std::nullopt;
    return release;
}

}  // namespace vh::platform::os_release
