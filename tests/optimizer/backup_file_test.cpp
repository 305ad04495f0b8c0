/*
 * Checks the rollback file on its own, without running a command: how it is named, how it is
 * written, what the reader takes or refuses, and how a saved file is discarded. A backup goes
 * through render_backup to text and through parse_backup back to records, and several tests
 * compare one side of that path with fixed text. The reader is lenient about layout but strict
 * about content, and one fault makes it return nothing at all. The last test works on a real
 * folder, because discarding depends on the file system.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "commands/optimizer/backup_records.hpp"
#include "commands/optimizer/backup_store.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace vh::optimizer;

TEST(BackupFile, NameCleansEveryNonAlphanumericCharacterOnce) {
    // Runs of replaced characters are not merged: in "SysMain (Superfetch)" the blank and the
    // bracket give "__", and the closing bracket gives the "_" before ".json". The five Cyrillic
    // letters and the blank of the third label give six.
    const struct {
        const char* label;
        const char* file_name;
    } cases[] = {
        {"Disable SysMain (Superfetch)", "1700000000_Disable_SysMain__Superfetch_.json"},
        {"Timer Resolution", "1700000000_Timer_Resolution.json"},
        {"Режим 2",
         "1700000000_"
         "______2.json"},  // one "_" per letter, not per byte
        {"", "1700000000_.json"},
    };
    for (const auto& c : cases) EXPECT_EQ(backup_file_name(1700000000, c.label), c.file_name) << c.label;
    // The time is written without padding, so a zero time is a single "0".
    EXPECT_EQ(backup_file_name(0, "Disable MPO"), "0_Disable_MPO.json");
}

TEST(BackupFile, StoredTextIsPrettyWithTypeFirstAndNulls) {
    // One entry has no value, to show that it is written as null and not left out; the rollback
    // reads null as "delete this value".
    OptimizerBackup backup{"Disable SysMain (Superfetch)", 1700000000, {}};
    backup.entries.push_back(RegistryDword{RegistryHive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\Dwm",
                                           "OverlayTestMode", std::nullopt});
    backup.entries.push_back(Service{"SysMain", "auto", true});
    backup.entries.push_back(Note{"Заметка \"x\""});
    // Quotes and backslashes are escaped, while Cyrillic text stays as it is. The text ends at the
    // closing brace, with no line break after it.
    EXPECT_EQ(render_backup(backup), R"json({
  "label": "Disable SysMain (Superfetch)",
  "created_at_unix": 1700000000,
  "entries": [
    {
      "type": "RegistryDword",
      "hive": "LocalMachine",
      "path": "SOFTWARE\\Microsoft\\Windows\\Dwm",
      "name": "OverlayTestMode",
      "value": null
    },
    {
      "type": "Service",
      "name": "SysMain",
      "start_type": "auto",
      "was_running": true
    },
    {
      "type": "Note",
      "message": "Заметка \"x\""
    }
  ]
})json");
    // An empty list stays on one line as [] even in the indented layout.
    EXPECT_EQ(render_backup({"Empty", 5, {}}),
              "{\n  \"label\": \"Empty\",\n  \"created_at_unix\": 5,\n  \"entries\": []\n}");
}

TEST(BackupFile, ReadsBackWhatItWrites) {
    OptimizerBackup backup{"All kinds", 42, {}};
    // 4294967295 is the largest value a DWORD can hold; a reader that went through a signed 32-bit
    // number would lose it.
    backup.entries.push_back(RegistryDword{RegistryHive::CurrentUser, "A\\B", "n", 4294967295u});
    backup.entries.push_back(RegistryString{RegistryHive::CurrentUser, "Control Panel\\Mouse", "MouseSpeed", "1"});
    backup.entries.push_back(PowerScheme{"381b4222-f694-41f0-9685-ff5bb260df2e"});
    backup.entries.push_back(PowerAcValue{"SUB_PROCESSOR", "CPMINCORES", 5});
    backup.entries.push_back(Service{"SysMain", std::nullopt, false});
    backup.entries.push_back(Note{"n"});
    const auto read = parse_backup(render_backup(backup));
    ASSERT_TRUE(read);
    // The records are compared through their text, so a field lost or changed in reading shows up
    // as a different line.
    EXPECT_EQ(render_backup(*read), render_backup(backup));
    // Comparing texts alone would not notice a path that was escaped the same way twice, so one
    // decoded path is checked directly: it holds a single backslash.
    EXPECT_EQ(std::get<RegistryString>(read->entries[1]).path, "Control Panel\\Mouse");
}

TEST(BackupFile, ReaderAcceptsAnyOrderUnknownKeysMissingOptionalsAndArrays) {
    // The first entry names its type after other fields, so the reader cannot rely on "type"
    // coming first. Each entry leaves out an optional field, which must read like null. Blanks
    // after the last brace are accepted.
    const auto read = parse_backup(R"({"entries": [
        {"name": "HwSchMode", "extra": 1, "type": "RegistryDword", "path": "P", "hive": "LocalMachine"},
        {"type": "PowerScheme"},
        {"type": "Service", "was_running": false, "name": "SysMain"}
      ], "created_at_unix": 7, "label": "L", "other": [1]}  )");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->label, "L");
    ASSERT_EQ(read->entries.size(), 3u);
    EXPECT_FALSE(std::get<RegistryDword>(read->entries[0]).value);
    EXPECT_FALSE(std::get<PowerScheme>(read->entries[1]).guid);
    EXPECT_FALSE(std::get<Service>(read->entries[2]).start_type);

    // The positional form gives label, time and entries in that order. The entry inside it is
    // still an object.
    const auto from_array = parse_backup(R"(["L", 7, [{"type": "Note", "message": "m"}]])");
    ASSERT_TRUE(from_array);
    EXPECT_EQ(from_array->created_at_unix, 7u);
}

TEST(BackupFile, ReaderRefusesTheWholeFileForAnyFault) {
    // Wraps one entry in an otherwise valid file, so that a refusal can only come from the entry.
    const auto file = [](const std::string& entry) {
        return R"({"label": "L", "created_at_unix": 1, "entries": [)" + entry + "]}";
    };
    // The cases sit next to what the reader accepts: 4294967296 is one above the DWORD limit,
    // was_running is required although start_type is not, and an entry may not be positional
    // although the whole file may.
    const std::string refused[] = {
        file(R"({"type": "Note", "type": "Note", "message": "m"})"),
        file(R"({"type": "Note", "message": "m", "message": "n"})"),
        file(R"({"type": "RegistryDword", "hive": "Users", "path": "P", "name": "N"})"),
        file(R"({"type": "RegistryQword", "hive": "CurrentUser", "path": "P", "name": "N"})"),
        file(R"({"type": "RegistryDword", "hive": "CurrentUser", "name": "N"})"),
        file(R"({"type": "RegistryDword", "hive": "CurrentUser", "path": "P", "name": "N", "value": -1})"),
        file(R"({"type": "RegistryDword", "hive": "CurrentUser", "path": "P", "name": "N", "value": 4294967296})"),
        file(R"({"type": "PowerAcValue", "subgroup": "SUB_PROCESSOR", "value": 1})"),
        file(R"({"type": "Service", "name": "SysMain"})"),
        file(R"({"message": "no type"})"),
        file(R"(["Note", "m"])"),
        R"({"label": "L", "created_at_unix": -1, "entries": []})",
        R"({"label": "L", "label": "M", "created_at_unix": 1, "entries": []})",
        R"({"created_at_unix": 1, "entries": []})",
        R"({"label": "L", "created_at_unix": 1, "entries": []} x)",
        R"(["L", 1])",
    };
    for (const std::string& text : refused) EXPECT_FALSE(parse_backup(text)) << text;
}

// A rollback folder swapped for a link after the save: the discard removes the
// file it saved, not the same name in the link's target.
TEST(BackupFile, DiscardRemovesTheSavedFileWhateverIsPutAtItsFolder) {
    namespace fs = std::filesystem;
    const vh::test::TempDir t;
    ::setenv("APPDATA", t.str().c_str(), 1);
    // APPDATA is needed only for the save and is unset right after it, so the discard has to work
    // from what `saved` holds.
    const SavedBackup saved = save_optimizer_backup("Disable HAGS", {});
    ::unsetenv("APPDATA");
    const fs::path folder = t.path() / "Brenlow/optimizer-backups";
    // The rename keeps the same directory under another name. The discard must still reach the
    // file there, which a path remembered as text would not do.
    fs::rename(folder, t.path() / "moved");
    t.write("victim/" + saved.name, "theirs");
    fs::create_directory_symlink(t.path() / "victim", folder);

    discard_optimizer_backup(saved);
    EXPECT_FALSE(fs::exists(t.path() / "moved" / saved.name));
    // The file of the same name behind the link is checked by its content, so replacing it would
    // be noticed as well as deleting it.
    EXPECT_EQ(vh::test::read_all(t.path() / "victim" / saved.name), "theirs");
}

}  // namespace
