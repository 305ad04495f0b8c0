/*
 * Writes one shell script per fake tool and reads back the log those scripts append to. Each on()
 * or otherwise() changes the replies held in memory and then rewrites that tool's script, so the
 * file on disk matches them after every call. A script first logs its name and arguments and then
 * picks its reply in a case statement. calls() splits the shared log into calls and arguments, and
 * call_lines() joins them for easy comparison.
 */
#include "fake_tools.hpp"

#include <algorithm>
#include <fstream>

#include "support/temp_dir.hpp"

namespace vh::test {
namespace {

// Inside single quotes the shell takes everything literally except the quote itself, so that one
// is closed, escaped and reopened: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string reply_lines(const ToolReply& reply) {
    // The text goes in as an argument of '%s' and not as the format, so percent signs and
    // backslashes in a reply are printed unchanged.
    return "  printf '%s' " + quoted(reply.out) + "\n  printf '%s' " + quoted(reply.err) + " >&2\n  exit " +
           std::to_string(reply.exit_code) + ";;\n";
}

}  // namespace

FakeTools::FakeTools(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_ / "bin");
    // Creates an empty log, so calls() has a file to read before any tool has run.
    std::ofstream(folder_ / "calls.log", std::ios::binary);
}

FakeTools& FakeTools::on(const std::string& tool, const std::string& args, ToolReply reply) {
    auto& replies = scripts_[tool].replies;
    const auto same = std::find_if(replies.begin(), replies.end(), [&](const auto& r) { return r.first == args; });
    if (same != replies.end()) same->second = std::move(reply);
    else replies.emplace_back(args, std::move(reply));
    write_script(tool);
    return *this;
}

FakeTools& FakeTools::otherwise(const std::string& tool, ToolReply reply) {
    scripts_[tool].fallback = std::move(reply);
    write_script(tool);
    return *this;
}

// Only shell built-ins are used, so the scripts run with nothing else on PATH.
void FakeTools::write_script(const std::string& tool) const {
    const Script& script = scripts_.at(tool);
    const std::string log = quoted((folder_ / "calls.log").string());
    // printf repeats its format for each argument, so every field ends with \037 and every call
    // with \036. Arguments that contain blanks therefore stay whole in the log.
    std::string text = "#!/bin/sh\nprintf '%s\\037' " + quoted(tool) + " \"$@\" >> " + log + "\nprintf '\\036' >> " +
                       log + "\ncase \"$*\" in\n";
    // The quoted pattern matches literally, so a * in the arguments is no wildcard.
    for (const auto& [args, reply] : script.replies) text += quoted(args) + ")\n" + reply_lines(reply);
    text += "*)\n" + reply_lines(script.fallback) + "esac\n";
    const auto path = folder_ / "bin" / tool;
    std::ofstream(path, std::ios::binary) << text;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

std::vector<std::vector<std::string>> FakeTools::calls() const {
    const std::string log = read_all(folder_ / "calls.log");
    std::vector<std::vector<std::string>> calls;
    std::size_t start = 0;
    for (std::size_t end; (end = log.find('\036', start)) != std::string::npos; start = end + 1) {
        std::vector<std::string> call;
        std::size_t field = start;
        // When no separator is left, find returns npos, which is greater than `end`, so the loop
        // also stops after the last call.
        for (std::size_t sep; (sep = log.find('\037', field)) < end; field = sep + 1)
            call.push_back(log.substr(field, sep - field));
        calls.push_back(std::move(call));
    }
    return calls;
}

std::vector<std::string> FakeTools::call_lines() const {
    std::vector<std::string> lines;
    for (const auto& call : calls()) {
        std::string line;
        for (const std::string& part : call) line += (line.empty() ? "" : " ") + part;
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace vh::test
