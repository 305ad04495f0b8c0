/*
 * Describes each writer as a set of callbacks over a Place and supplies the runs that the
 * durability tests share. A test plants a writer's files, runs its calls whole or killed, and
 * takes snapshots of the files it owns. Whether such a file is whole is judged by the predicate
 * from whole_file_test, which either reads the file or compares it with contents gathered from
 * undisturbed runs in a scratch folder.
 */
#include "durability_fixture.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "commands/session/session_store.hpp"
#include "json/codec.hpp"
#include "platform/files/files.hpp"
#include "support/harness.hpp"
#include "support/killed_run.hpp"
#include "support/temp_dir.hpp"

namespace vh::test {
namespace {

namespace fs = std::filesystem;

void write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    platform::write_file(path, text);
}

std::string quoted(const std::string& s) { return json::to_text(s); }

// Gives a JSON array of lines such as bind k0 "say v1". Versions 0 and 1 come out equally long, so
// a mix of the two could not be told by its size, only by its content.
std::string autoexec_lines(int count, int version) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("bind k" + std::to_string(i) + " \"say v" + std::to_string(version) + "\"");
    return json::to_text(lines);
}

// The calls change only the resolution, so the extra settings are there for bulk that each rewrite
// must carry over. The planted text ends in a newline that the rendered one lacks, which makes it
// a content of its own.
std::string video_file(int count) {
    std::string text = "\"video.cfg\"\n{\n\t\"Version\"\t\t\"16\"\n";
    for (int i = 0; i < count; ++i)
        text += "\t\"setting.extra" + std::to_string(i) + "\"\t\t\"" + std::to_string(i) + "\"\n";
    return text + "}\n";
}

// The launch options sit at the end, behind the long friends block, so a file cut short loses them
// or the closing braces.
std::string localconfig(int count) {
    std::string text = "\"UserLocalConfigStore\"\n{\n\t\"friends\"\n\t{\n";
    for (int i = 0; i < count; ++i)
        text += "\t\t\"" + std::to_string(i) + "\"\t\t\"friend number " + std::to_string(i) + "\"\n";
    return text +
           "\t}\n\t\"Software\"\n\t{\n\t\"Valve\"\n\t{\n\t\"Steam\"\n\t{\n\t\"apps\"\n\t{\n\t\t\"730\"\n\t\t{\n"
           "\t\t\t\"LaunchOptions\"\t\t\"-novid\"\n\t\t}\n\t}\n\t}\n\t}\n\t}\n}\n";
}

// One command per line: the adjacent literals join into a single line, because a break inside the
// JSON would split the command.
std::string session_script(int frames) {
    const std::string frame =
        R"(record_frame {"stats":{"cpu_usage_percent":50.0,"cpu_freq_mhz":3000,"cpu_temp_celsius":null,)"
        R"("ram_used_mb":1000,"ram_total_mb":16000,"ram_usage_percent":6.0,"gpu_usage_percent":null,)"
        R"("gpu_temp_celsius":null,"gpu_vram_used_mb":null,"gpu_vram_total_mb":null,"disk_read_mbps":0.0,)"
        R"("disk_write_mbps":0.0,"nvme_temp_celsius":null,"pagefile_used_mb":0,"pagefile_total_mb":0,"timestamp_ms":0}})";
    std::string script = "start_recording {}\n";
    for (int i = 0; i < frames; ++i) script += frame + "\n";
    return script + "stop_recording {}\n";
}

// A folder that is missing or cannot be read gives an empty list instead of an exception, which
// matters before a writer has made its first copy. The order is whatever the directory yields.
std::vector<std::string> files_in(const std::string& folder, std::string_view extension) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == extension) out.push_back(it->path().string());
    return out;
}

std::vector<std::string> existing(std::vector<std::string> paths) {
    std::erase_if(paths, [](const std::string& p) { return !fs::exists(p); });
    return paths;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to it stay
// valid. The session writer must stay last, since the concurrency test leaves out the final entry.
const std::vector<WriterCase>& writer_cases() {
    static const std::vector<WriterCase> cases = {
        {"autoexec",
         "cfg/autoexec.cfg",
         [](const Place& p) { write(p.at("cfg/autoexec.cfg"), "exec old\n"); },
         [](const Place& p, int v) {
             return Call{{"write_autoexec", "-"},
                         R"({"cfgPath":)" + quoted(p.at("cfg")) + R"(,"lines":)" + autoexec_lines(p.lines, v) + "}"};
         },
         [](const Place& p) {
             // The names of the copies are not known beforehand, so the folder is listed; the
             // target is added by name.
             std::vector<std::string> files = files_in(p.at("Brenlow/backups"), ".cfg");
             files.push_back(p.at("cfg/autoexec.cfg"));
             return existing(files);
         },
         {}},
        {"video",
         "video/cs2_video.txt",
         [](const Place& p) { write(p.at("video/cs2_video.txt"), video_file(p.lines)); },
         [](const Place& p, int v) {
             return Call{{"write_video_config", "-"},
                         R"({"userdataCfgPath":)" + quoted(p.at("video")) + R"(,"config":{"resolution_width":)" +
                             (v ? "1920" : "1280") + "}}"};
         },
         [](const Place& p) {
             return existing({p.at("video/cs2_video.txt"), p.at("video/cs2_video.txt.bak")});
         },
         {}},
        {"launch options",
         "Steam/userdata/1/config/localconfig.vdf",
         [](const Place& p) { write(p.at("Steam/userdata/1/config/localconfig.vdf"), localconfig(p.lines)); },
         [](const Place& p, int v) {
             return Call{{"set_cs2_launch_options", "-"},
                         R"({"steamPath":)" + quoted(p.at("Steam")) + R"(,"steamId":"1","options":)" +
                             (v ? "\"-high\"" : "\"-novid -low\"") + "}"};
         },
         [](const Place& p) {
             const std::string vdf = p.at("Steam/userdata/1/config/localconfig.vdf");
             return existing({vdf, vdf + ".bak"});
         },
         {}},
        {"session", "", [](const Place&) {},
         [](const Place& p, int) {
             // One frame for every 20 lines: 3000 lines give 150 frames and 20 give one. Below 20
             // there would be none, and reads_whole would reject the session. The version is not
             // used.
             return Call{{"--session"}, session_script(p.lines / 20)};
         },
         [](const Place& p) { return files_in(p.at("Brenlow/sessions"), ".json"); },
         [](const std::string& text) {
             // Text that does not parse throws and counts as not whole. Text that parses must also
             // hold as many frames as it declares, and at least one.
             try {
                 const session::SessionData data = session::parse_session_text(text);
                 return data.info.frame_count == data.frames.size() && !data.frames.empty();
             } catch (const std::exception&) {
                 return false;
             }
         }},
    };
    return cases;
}

// The files are listed afresh on each call, so comparing two snapshots also shows a file that
// appeared or vanished.
std::map<std::string, std::string> snapshot(const WriterCase& writer, const Place& place) {
    std::map<std::string, std::string> files;
    for (const std::string& file : writer.owned_files(place)) files[file] = read_all(file);
    return files;
}

HarnessRun run_call(const Place& place, const Call& call) { return run_harness(call.args, {place.env(), call.input}); }

// The caller must have planted the writer's files. The timing runs are not killed and leave their
// own writes and copies in place before the first killed run.
int run_killed_writes(const WriterCase& writer, const Place& place, int runs,
                      const std::function<void(int run)>& after_each) {
    // How long a whole run takes here (the quickest of three, so a moment of
    // load does not stretch it), so the kills spread over it.
    auto whole_run = std::chrono::microseconds::max();
    // Ending on version 1 means that the first killed run, which writes version 0, has something
    // to change.
    for (int version : {1, 0, 1}) {
        const auto started = std::chrono::steady_clock::now();
        run_call(place, writer.call(place, version));
        whole_run =
            std::min(whole_run,
                     std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started));
    }
    std::mt19937 random(std::random_device{}());
    // Delays run from 20% to 110% of a whole run: for 10000 microseconds, from 2000 to 11000. The
    // top lies past the end, so some runs may finish unharmed and are not counted as killed.
    std::uniform_int_distribution<long> delay(whole_run.count() / 5, whole_run.count() * 11 / 10);
    TempDir inputs;
    const std::string input = inputs.str() + "/input";
    int killed = 0;
    for (int run = 0; run < runs; ++run) {
        const Call call = writer.call(place, run % 2);
        // The temporary stream is closed at the end of this statement, so the input is on disk
        // before the harness starts to read it.
        std::ofstream(input, std::ios::binary) << call.input;
        killed += run_killed_after(call.args, place.env(), std::chrono::microseconds(delay(random)), input).killed;
        after_each(run);
    }
    return killed;
}

std::function<bool(const std::string&)> whole_file_test(const WriterCase& writer, int lines) {
    if (writer.reads_whole) return writer.reads_whole;
    TempDir scratch;
    const Place place{scratch.str(), lines};
    writer.plant(place);
    std::set<std::string> versions;
    auto collect = [&] {
        for (const std::string& file : writer.owned_files(place)) versions.insert(read_all(file));
    };
    // The planted text is collected before any run, because it is a valid content too, both in the
    // target and in a copy made from it.
    collect();
    // Going 0, 1, 0 records version 0 written over the planted file and again over version 1,
    // along with the copies each step leaves.
    for (int version : {0, 1, 0}) {
        run_call(place, writer.call(place, version));
        collect();
    }
    // The set is captured by value, since the local one and the scratch folder are gone once this
    // returns.
    return [versions](const std::string& text) { return versions.count(text) > 0; };
}

}  // namespace vh::test
