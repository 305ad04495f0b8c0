#pragma once
// Stand-ins for powercfg, sc, powershell, where and nvidia-smi: shell scripts in
// a folder put first on PATH, answering scripted output and exit codes and
// logging every call's arguments.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vh::test {

struct ToolReply {
    std::string out;
    std::string err;
    int exit_code = 0;
};

// A reply that prints `out` and ends with `exit_code`.
inline ToolReply prints(std::string out, int exit_code = 0) { return {std::move(out), "", exit_code}; }

class FakeTools {
public:
    explicit FakeTools(std::filesystem::path folder);

    // The reply of `tool` to exactly these arguments, joined by single blanks;
    // a later reply to the same arguments replaces the earlier one.
    FakeTools& on(const std::string& tool, const std::string& args, ToolReply reply);
    // The reply of `tool` to any other arguments; a tool given no reply at all is
    // absent (it cannot be started).
    FakeTools& otherwise(const std::string& tool, ToolReply reply = {});

    std::string bin() const { return (folder_ / "bin").string(); }
    // Every call so far, in order, as the tool's name and its arguments.
    std::vector<std::vector<std::string>> calls() const;
    // The same, each joined by single blanks.
    std::vector<std::string> call_lines() const;

private:
    struct Script {
        std::vector<std::pair<std::string, ToolReply>> replies;
        ToolReply fallback;
    };
    void write_script(const std::string& tool) const;

    std::filesystem::path folder_;
    std::map<std::string, Script> scripts_;
};

}  // namespace vh::test
