// Every writer on the file systems players' game drives use: exFAT has neither
// hard links nor a rename that refuses to replace, NTFS keeps no Unix owners.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>

#include "durability_fixture.hpp"
#include "platform/files/files.hpp"
#include "support/harness.hpp"
#include "support/image_disk.hpp"

namespace vh::test {
namespace {

namespace fs = std::filesystem;

// Staging files left anywhere below `folder`.
std::vector<std::string> staging_files_below(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (platform::is_staging_name(entry.path().filename().string())) found.push_back(entry.path().string());
    return found;
}

TEST(FileSystems, EveryWriterKeepsItsFilesAndCopiesWholeOnExfatAndNtfs) {
    // Three writes after planting: the files each writer then owns.
    const std::map<std::string, std::size_t> owned_after_three = {
        {"autoexec", 4}, {"video", 2}, {"launch options", 2}, {"session", 3}};
    int mounted = 0;
    for (ImageKind kind : {ImageKind::exfat, ImageKind::ntfs}) {
        ImageDisk disk(kind);
        if (!disk.mounted()) {
            std::cout << "skipped " << name_of(kind) << ": " << disk.why_not() << "\n";
            continue;
        }
        ++mounted;
        const Place place{disk.at("home"), 200};
        fs::create_directories(place.home);
        for (const WriterCase& writer : writer_cases()) {
            const auto whole = whole_file_test(writer, place.lines);
            writer.plant(place);
            for (int version : {0, 1, 0}) {
                const HarnessRun run = run_call(place, writer.call(place, version));
                EXPECT_EQ(run.exit_code, 0) << name_of(kind) << ", " << writer.name << ": " << run.out;
                EXPECT_EQ(run.out.find("\"ok\":false"), std::string::npos)
                    << name_of(kind) << ", " << writer.name << ": " << run.out;
            }
            const std::vector<std::string> files = writer.owned_files(place);
            EXPECT_EQ(files.size(), owned_after_three.at(writer.name)) << name_of(kind) << ", " << writer.name;
            for (const std::string& file : files)
                EXPECT_TRUE(whole(read_all(file))) << name_of(kind) << ": " << file << " is not whole";
        }
        // A tweak's rollback file is a new file too, and the store is replaced.
        const HarnessRun tweak = invoke("disable_hags", "{}", {place.env(), ""});
        EXPECT_NE(tweak.out.find("\"success\":true"), std::string::npos) << name_of(kind) << ": " << tweak.out;
        EXPECT_EQ(staging_files_below(place.home), std::vector<std::string>{}) << name_of(kind);
    }
    if (mounted == 0) GTEST_SKIP() << "neither exFAT nor NTFS could be mounted (see above)";
}

// On exFAT a new file takes its name by an exclusive claim (an empty file)
// that the whole file then replaces. Killed at any moment, a backup or a
// session is listed and read whole or not at all: the listing finishes an
// interrupted placement before it looks.
TEST(FileSystems, KilledNewFilesOnExfatAreListedWholeOrNotAtAll) {
    ImageDisk disk(ImageKind::exfat);
    if (!disk.mounted()) GTEST_SKIP() << disk.why_not();
    constexpr int kRuns = 30;
    const std::map<std::string, std::string> listing = {{"autoexec", "list_backups"}, {"session", "list_sessions"}};
    const Place place{disk.at("home"), 200};
    fs::create_directories(place.home);
    for (const WriterCase& writer : writer_cases()) {
        if (!listing.count(writer.name)) continue;
        const auto whole = whole_file_test(writer, place.lines);
        writer.plant(place);
        const int killed = run_killed_writes(writer, place, kRuns, [&](int run) {
            const HarnessRun listed = invoke(listing.at(writer.name), "{}", {place.env(), ""});
            ASSERT_EQ(listed.exit_code, 0) << writer.name << ": " << listed.out;
            for (const auto& [file, text] : snapshot(writer, place))
                ASSERT_TRUE(whole(text)) << writer.name << ": " << file << " is not whole after run " << run << " ("
                                         << text.size() << " bytes)";
        });
        std::cout << "exFAT kill test, " << writer.name << ": " << kRuns << " runs, " << killed << " killed\n";
    }
}

}  // namespace
}  // namespace vh::test
