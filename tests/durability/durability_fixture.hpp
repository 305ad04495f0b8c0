#pragma once
// The four writers of the player's files, set up in a temporary HOME so that
// tests can run them under a kill, a full disk or many at once and then check
// that every file they own is whole.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/harness.hpp"

namespace vh::test {

struct Place {
    std::string home;
    // Lines of each written file: big enough that a write takes a while, so
    // kills land inside it; small where many writes run at once.
    int lines = 3000;
    std::string at(const std::string& relative) const { return home + "/" + relative; }
    std::map<std::string, std::string> env() const { return {{"HOME", home}, {"APPDATA", home}}; }
};

// One run of the harness: its arguments and what it reads on standard input.
struct Call {
    std::vector<std::string> args;
    std::string input;
};

struct WriterCase {
    std::string name;
    // The player's file the writer replaces, below HOME; empty for sessions.
    std::string target;
    // Plants the files as a player would have them.
    std::function<void(const Place&)> plant;
    // A write of version 0 or 1 of the new content.
    std::function<Call(const Place&, int version)> call;
    // Every file of the writer now on disk: its target and its copies.
    std::function<std::vector<std::string>(const Place&)> owned_files;
    // Set where a whole file is told by reading it rather than by the versions
    // whole runs leave (a session's name and times differ from run to run).
    std::function<bool(const std::string&)> reads_whole;
};

// The autoexec, video, launch-option and session writers.
const std::vector<WriterCase>& writer_cases();

// Tells whether a file of `writer` is whole: one of the contents that was
// planted or that whole runs of both versions leave (found by running them in
// a scratch folder), or one its reader takes.
std::function<bool(const std::string&)> whole_file_test(const WriterCase& writer, int lines);

// Every file the writer owns, by path, with its content.
std::map<std::string, std::string> snapshot(const WriterCase& writer, const Place& place);

// The harness run by `call` in `place`.
HarnessRun run_call(const Place& place, const Call& call);

// Runs `runs` calls of `writer` (versions 0 and 1 in turn), each killed with
// SIGKILL at a random moment spread over the time a whole run takes here,
// with `after_each(run)` after each; the number of runs killed.
int run_killed_writes(const WriterCase& writer, const Place& place, int runs,
                      const std::function<void(int run)>& after_each);

}  // namespace vh::test
