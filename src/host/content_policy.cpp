/*
 * Rebuilds a policy text by way of a list of directives: parse_policy splits it, add_sources
 * extends script-src and style-src in place, and policy_with_sources joins the list again. Runs of
 * blanks shrink to one space and empty directives vanish, so the text can change even when no
 * sources are added.
 */
#include "host/content_policy.hpp"

#include <algorithm>
#include <vector>

namespace vh::host {
namespace {

struct Directive {
    std::string name;
    std::vector<std::string> sources;
};

std::vector<std::string> split_blanks(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\r\n", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        words.emplace_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

std::vector<Directive> parse_policy(std::string_view policy) {
    std::vector<Directive> directives;
    std::size_t at = 0;
    // With "a;" the last round starts at the text's end: the piece is empty and adds nothing, and
    // the step past the end stops the loop.
    while (at <= policy.size()) {
        const std::size_t end = std::min(policy.find(';', at), policy.size());
        std::vector<std::string> words = split_blanks(policy.substr(at, end - at));
        if (!words.empty()) {
            Directive d{std::move(words.front()), {}};
            d.sources.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
            directives.push_back(std::move(d));
        }
        at = end + 1;
    }
    return directives;
}

void add_sources(std::vector<Directive>& directives, std::string_view name, std::span<const std::string> sources) {
    // Going on with an empty list would still create the directive or add 'self' to it, and so
    // change what the policy allows.
    if (sources.empty()) return;
    // Of a repeated directive the first is extended, which is the one browsers apply.
    auto it = std::find_if(directives.begin(), directives.end(), [&](const Directive& d) { return d.name == name; });
    if (it == directives.end()) it = directives.insert(directives.end(), Directive{std::string(name), {}});
    // With one source b, "script-src a" becomes "script-src a 'self' b".
    if (std::find(it->sources.begin(), it->sources.end(), "'self'") == it->sources.end())
        it->sources.emplace_back("'self'");
    it->sources.insert(it->sources.end(), sources.begin(), sources.end());
}

}  // namespace

std::string policy_with_sources(std::string_view policy, std::span<const std::string> script_sources,
                                std::span<const std::string> style_sources) {
    std::vector<Directive> directives = parse_policy(policy);
    add_sources(directives, "script-src", script_sources);
    add_sources(directives, "style-src", style_sources);
    std::string out;
    for (const Directive& d : directives) {
        if (!out.empty()) out += "; ";
        out += d.name;
        for (const std::string& s : d.sources) out += ' ' + s;
    }
    return out;
}

}  // namespace vh::host
