/*
 * Exercises the registry that keeps its keys and values in a JSON file, from plain reads and
 * writes to damaged, oversized and replaced store files. Tests mostly write through one Registry
 * and read through a second one made on the same file, which proves that the data went through the
 * file and not just through memory. Others put a store file in place by hand and then check both
 * the status code and that the file's bytes did not change. Reading cost is checked as well, by
 * growing the store and by repeating reads of an unchanged one.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/linux/registry_store.hpp"
#include "platform/linux/registry_store_text.hpp"
#include "support/cost.hpp"
#include "support/temp_dir.hpp"

namespace vh::platform::registry {
namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and no
// store file in it.
class EmulatedRegistryTest : public ::testing::Test {
protected:
    // Each call makes an independent registry on the same file, which stands in for another
    // process or a later run. The path is captured by value because the registry asks for its
    // location after this function has returned. With the first member of StoreLocation empty, the
    // second is a full path.
    std::unique_ptr<Registry> registry_at(Fallback fallback = {}) {
        std::string file = store_file();
        return make_emulated_registry([file] { return StoreLocation{{}, file}; }, std::move(fallback));
    }
    // Only builds the path. Neither the "data" folder nor the file exists until a test or the
    // registry makes it.
    std::string store_file() const { return (dir_.path() / "data" / "registry.json").string(); }

    test::TempDir dir_;
};

TEST_F(EmulatedRegistryTest, CreatedKeysAndValuesPersistAndMatchWithoutCase) {
    {
        auto reg = registry_at();
        Opened made = reg->create(Hive::local_machine, "SYSTEM\\CurrentControlSet\\Control\\GraphicsDrivers");
        ASSERT_TRUE(made.status.ok());
        EXPECT_TRUE(made.key->write_dword("HwSchMode", 1).ok());
        EXPECT_TRUE(made.key->write_text("Label", "héllo").ok());
        // Replaces the value written as "HwSchMode" instead of adding a third one, which the count
        // of two below relies on.
        EXPECT_TRUE(made.key->write_dword("hwschmode", 2).ok());  // same value, other case
        ASSERT_TRUE(reg->create(Hive::local_machine, "SYSTEM\\CurrentControlSet\\Control\\alpha").status.ok());
    }
    // The first registry is gone by now, so all that follows is read back from the file.
    auto reg = registry_at();
    Opened opened = reg->open(Hive::local_machine, "system\\currentcontrolset\\control\\graphicsdrivers", Access::read);
    ASSERT_TRUE(opened.status.ok());
    EXPECT_EQ(opened.key->read_dword("HWSCHMODE"), 2u);
    EXPECT_EQ(opened.key->read_text("label"), "héllo");
    std::vector<NamedValue> values = opened.key->values();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].name, "HwSchMode");  // first spelling kept, order of writing kept
    EXPECT_EQ(values[1].name, "Label");

    // "Control" was never created by itself; creating a key also makes the keys above it.
    Opened parent = reg->open(Hive::local_machine, "SYSTEM\\CurrentControlSet\\Control", Access::read);
    ASSERT_TRUE(parent.status.ok());
    // Subkeys come sorted without case, unlike values, which keep the order of writing. By bytes
    // "GraphicsDrivers" would come first, as 'G' is 0x47 and 'a' is 0x61, and it was also created
    // first.
    EXPECT_EQ(parent.key->subkey_names(), (std::vector<std::string>{"alpha", "GraphicsDrivers"}));
    // The hives are apart.
    EXPECT_EQ(reg->open(Hive::current_user, "SYSTEM", Access::read).status.code, file_not_found);
}

TEST_F(EmulatedRegistryTest, FailuresCarryWindowsCodesAndTexts) {
    auto reg = registry_at();
    // Opening never creates, not even with write access; only create does.
    Opened missing = reg->open(Hive::current_user, "Software\\Nothing", Access::write);
    EXPECT_FALSE(missing.key);
    EXPECT_EQ(missing.status.text(), "The system cannot find the file specified. (os error 2)");

    Opened made = reg->create(Hive::current_user, "Software\\Thing");
    ASSERT_TRUE(made.status.ok());
    EXPECT_EQ(made.key->delete_value("Absent").code, file_not_found);

    // The access asked for at opening is kept by the key: the same path takes writes through
    // made.key and refuses them here.
    Opened read_only = reg->open(Hive::current_user, "Software\\Thing", Access::read);
    Status denied = read_only.key->write_dword("X", 1);
    EXPECT_EQ(denied.text(), "Access is denied. (os error 5)");
    EXPECT_EQ(Status{path_not_found}.text(), "The system cannot find the path specified. (os error 3)");

    EXPECT_TRUE(made.key->write_dword("X", 7).ok());
    // Deletes by the other case, and the value must then be gone under its first spelling too.
    EXPECT_TRUE(made.key->delete_value("x").ok());
    EXPECT_FALSE(made.key->read("X"));
}

TEST_F(EmulatedRegistryTest, ReadsEveryStoredTypeAsItsKind) {
    // In this raw string the doubled backslashes reach the file as they are, where JSON reads each
    // pair as one.
    dir_.write("data/registry.json", R"({
      "HKCU\\Software\\Valve\\Steam\\Apps\\730": {
        "Cloud": {"type": "REG_DWORD_BIG_ENDIAN", "data": 1},
        "Text": {"type": "REG_SZ", "data": "1"},
        "Big": {"type": "REG_QWORD", "data": 1},
        "Lines": {"type": "REG_MULTI_SZ", "data": ["a", "b"]},
        "Raw": {"type": "REG_BINARY", "data": "01ff"}
      }
    })");
    auto reg = registry_at();
    Opened key = reg->open(Hive::current_user, "Software\\Valve\\Steam\\Apps\\730", Access::read);
    ASSERT_TRUE(key.status.ok());
    // Both byte orders of a 32-bit number read as a dword, yet type() still tells them apart.
    EXPECT_EQ(key.key->read_dword("Cloud"), 1u);
    EXPECT_EQ(key.key->read("Cloud")->type(), ValueType::dword_big_endian);
    // No conversion between kinds: the text "1" is not a number, and a 64-bit 1 is not a dword
    // although it would fit.
    EXPECT_FALSE(key.key->read_dword("Text"));
    EXPECT_FALSE(key.key->read_dword("Big"));
    // The strings of a REG_MULTI_SZ are joined by line feeds when read as text; binary data has no
    // text form at all.
    EXPECT_EQ(key.key->read_text("Lines"), "a\nb");
    EXPECT_FALSE(key.key->read_text("Raw"));
    // Binary data is stored as hex digits, two for each byte: "01ff" gives 0x01 and 0xff.
    EXPECT_EQ(*key.key->read("Raw"), Value::binary({0x01, 0xff}));

    // A change rewrites the file with every value and type kept.
    ASSERT_TRUE(reg->create(Hive::current_user, "Software\\Other").status.ok());
    // A new registry has to parse the rewritten file, so a type lost in writing would show up in
    // the comparison.
    auto again = registry_at();
    Opened reread = again->open(Hive::current_user, "Software\\Valve\\Steam\\Apps\\730", Access::read);
    EXPECT_EQ(reread.key->values(), key.key->values());
}

// "Software\k\k…", `depth` names long, joined by `separator`.
std::string nested_path(std::size_t depth, const std::string& separator = "\\") {
    // "Software" is the first level, so the loop starts at 1: depth 3 gives "Software\k\k". For a
    // path inside JSON the separator is passed as two backslashes.
    std::string path = "Software";
    for (std::size_t i = 1; i < depth; ++i) path += separator + "k";
    return path;
}

// A read treats a store it cannot parse as having no keys, but a change must fail with
// registry_corrupt. Starting from an empty store instead would wipe out what the file still holds.
TEST_F(EmulatedRegistryTest, UnreadableStoreIsNeverOverwritten) {
    for (const std::string& broken : {
             std::string(R"({"HKCU\\Software": {"V": {"type": "REG_WHAT", "data": 1}}})"),
             // Nested deeper than any registry keeps.
             R"({"HKCU\\)" + nested_path(513, "\\\\") + R"(": {}})",
         }) {
        dir_.write("data/registry.json", broken);
        auto reg = registry_at();
        EXPECT_EQ(reg->open(Hive::current_user, "Software", Access::read).status.code, file_not_found);
        EXPECT_EQ(reg->create(Hive::current_user, "Software\\New").status.code, registry_corrupt);
        EXPECT_EQ(test::read_all(store_file()), broken);
    }
}

TEST_F(EmulatedRegistryTest, KeysNestAtMost512Deep) {
    auto reg = registry_at();
    EXPECT_TRUE(reg->create(Hive::current_user, nested_path(512)).status.ok());
    EXPECT_EQ(reg->create(Hive::current_user, nested_path(513)).status.code, invalid_parameter);
    // Reading has to allow the same depth as create does; a lower limit there would make a store
    // just written unreadable.
    EXPECT_TRUE(registry_at()->open(Hive::current_user, nested_path(512), Access::read).status.ok());
}

// A read through the link finds nothing although its target is a valid store holding that very
// key.
TEST_F(EmulatedRegistryTest, PlantedEntriesAtTheStoreAreNeverFollowedOrWaitedOn) {
    dir_.write("elsewhere.json", R"({"HKCU\\Software\\Planted": {}})");
    std::filesystem::create_directories(dir_.path() / "data");
    std::filesystem::create_symlink(dir_.path() / "elsewhere.json", store_file());
    EXPECT_EQ(registry_at()->open(Hive::current_user, "Software\\Planted", Access::read).status.code, file_not_found);
    // mkfifo fails on a name that exists, so the link has to go first.
    std::filesystem::remove(store_file());
    // Opening a FIFO for reading normally blocks until a writer comes, so a plain open would hang
    // the test here.
    ASSERT_EQ(::mkfifo(store_file().c_str(), 0644), 0);
    EXPECT_EQ(registry_at()->create(Hive::current_user, "Software\\New").status.code, access_denied);
}

TEST_F(EmulatedRegistryTest, FallbackAnswersWhatTheStoreLacks) {
    // Gets the path without the hive and returns nullopt for keys it does not know, which leaves
    // the answer to the store.
    Fallback steam = [](Hive hive, std::string_view path) -> std::optional<FallbackKey> {
        if (hive != Hive::current_user || !same_name(path, "Software\\Valve\\Steam")) return std::nullopt;
        return FallbackKey{{{"AutoLoginUser", Value::text("player")}, {"Language", Value::text("english")}}, {"Apps"}};
    };
    auto reg = registry_at(steam);
    // The store is still empty, so the key exists through the fallback alone, and it can be opened
    // for writing all the same.
    Opened key = reg->open(Hive::current_user, "Software\\Valve\\Steam", Access::write);
    ASSERT_TRUE(key.status.ok());
    EXPECT_EQ(key.key->read_text("language"), "english");

    // A write lands in the store and shadows the fallback's value.
    ASSERT_TRUE(key.key->write_text("Language", "russian").ok());
    EXPECT_EQ(key.key->read_text("Language"), "russian");
    std::vector<NamedValue> values = key.key->values();
    ASSERT_EQ(values.size(), 2u);
    // The store's values come first, then those of the fallback that no stored name shadows.
    // "Language" therefore moves ahead of "AutoLoginUser", and appears once.
    EXPECT_EQ(values[0], (NamedValue{"Language", Value::text("russian")}));
    EXPECT_EQ(values[1], (NamedValue{"AutoLoginUser", Value::text("player")}));
    // The stored key has no subkeys of its own; the fallback's are still listed after the write.
    EXPECT_EQ(key.key->subkey_names(), std::vector<std::string>{"Apps"});
}

// A store of `n` entries of one shape, each entry made by `entry(i)`.
std::string store_of(std::size_t n, const std::string& open, const std::function<std::string(std::size_t)>& entry,
                     const std::string& close) {
    // The comma goes before each entry but the first, since JSON allows none after the last one.
    std::string text = open;
    for (std::size_t i = 0; i < n; ++i) text += (i ? "," : "") + entry(i);
    return text + close;
}

std::string sibling_key(std::size_t i) { return R"("HKCU\\Software\\k)" + std::to_string(i) + R"(": {})"; }

TEST_F(EmulatedRegistryTest, StoreReadsAreLinearInTheFile) {
    const std::string dword = R"({"type": "REG_DWORD", "data": 1})";
    const struct {
        const char* shape;
        std::function<std::string(std::size_t)> make;
    } shapes[] = {
        {"sibling keys, last first",
         [](std::size_t n) {
             // Counts down from n to 1, so the keys do not arrive in rising order, which would be
             // the easy case for a sorted container.
             return store_of(
                 n, "{", [n](std::size_t i) { return sibling_key(n - i); }, "}");
         }},
        {"values of one key",
         [&](std::size_t n) {
             return store_of(
                 n, R"({"HKCU\\Software": {)",
                 [&](std::size_t i) { return "\"v" + std::to_string(i) + "\": " + dword; }, "}}");
         }},
        {"one key listed again and again",
         [&](std::size_t n) {
             // The same key comes n times with just seven value names, v0 to v6, so each entry has
             // to be merged into what was read before.
             return store_of(
                 n, "{",
                 [&](std::size_t i) {
                     return R"("HKCU\\Software": {"v)" + std::to_string(i % 7) + "\": " + dword + "}";
                 },
                 "}");
         }},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.shape);
        test::expect_linear(
            shape.make,
            [&](const std::string& text) {
                // A new registry for each size, so the file is parsed anew and nothing kept from
                // the size before is reused.
                dir_.write("data/registry.json", text);
                EXPECT_TRUE(registry_at()->open(Hive::current_user, "Software", Access::read).status.ok());
            },
            2000, 24);
    }
}

TEST_F(EmulatedRegistryTest, StoreIsReadAgainOnlyWhenItChanged) {
    // Large enough for parsing to outweigh the check whether the file has changed.
    dir_.write("data/registry.json", store_of(40000, "{", sibling_key, "}"));
    auto reg = registry_at();
    auto read_once = [&] { EXPECT_TRUE(reg->open(Hive::current_user, "Software\\k7", Access::read).status.ok()); };
    const double first = test::cost_of(read_once, 1).seconds;
    const double hundred_more = test::cost_of(
                                    [&] {
                                        for (int i = 0; i < 100; ++i) read_once();
                                    },
                                    1)
                                    .seconds;
    // Parsing at each read would cost about 100 times the first read, so a limit of 5 leaves wide
    // room for timing noise and still catches it.
    EXPECT_LT(hundred_more, 5 * first) << "first read " << first << " s";

    // A change by anyone else is seen at the next read, one of the same size too.
    auto other = registry_at();
    ASSERT_TRUE(other->open(Hive::current_user, "Software\\k7", Access::write).key->write_dword("V", 1).ok());
    EXPECT_EQ(reg->open(Hive::current_user, "Software\\k7", Access::read).key->read_dword("V"), 1u);
    // Going from 1 to 2 keeps the file's length, so a change cannot be noticed by size alone.
    ASSERT_TRUE(other->open(Hive::current_user, "Software\\k7", Access::write).key->write_dword("V", 2).ok());
    EXPECT_EQ(reg->open(Hive::current_user, "Software\\k7", Access::read).key->read_dword("V"), 2u);
}

TEST_F(EmulatedRegistryTest, StoreBeyondItsCapIsRefusedUntouched) {
    // 5 << 20 is 5242880 characters. The JSON is well formed, so its size is the one reason to
    // refuse it.
    const std::string big =
        R"({"HKCU\\Software\\Big": {"V": {"type": "REG_SZ", "data": ")" + std::string(5 << 20, 'x') + "\"}}}";
    dir_.write("data/registry.json", big);
    auto reg = registry_at();
    EXPECT_EQ(reg->open(Hive::current_user, "Software\\Big", Access::read).status.code, file_not_found);
    // Its size is the cause, not a right the player lacks.
    const Status refused = reg->create(Hive::current_user, "Software\\New").status;
    EXPECT_EQ(refused.code, registry_io_failed);
    EXPECT_EQ(refused.text(), "File too large (os error 27)");
    EXPECT_EQ(test::read_all(store_file()).size(), big.size());
}

TEST_F(EmulatedRegistryTest, AChangeThatWouldPassTheCapIsRefusedBeforeAnythingIsWritten) {
    auto reg = registry_at();
    const Opened key = reg->create(Hive::current_user, "Software\\Big");
    ASSERT_TRUE(key.status.ok());
    // The store just under the cap, as this registry writes it.
    const std::size_t first = max_store_bytes - 1000;
    ASSERT_TRUE(key.key->write_text("Filler", std::string(first, 'x')).ok());
    const std::size_t written = std::filesystem::file_size(store_file());
    ASSERT_TRUE(key.key->write_text("Filler", std::string(first + max_store_bytes - 20 - written, 'x')).ok());
    const std::string before = test::read_all(store_file());
    ASSERT_EQ(before.size(), max_store_bytes - 20);

    // Twenty bytes are left, fewer than the JSON of one more value or key takes.
    const Status refused = key.key->write_dword("Another", 1);
    EXPECT_EQ(refused.code, registry_io_failed);
    EXPECT_EQ(refused.text(), "File too large (os error 27)");
    EXPECT_EQ(reg->create(Hive::current_user, "Software\\NewKey").status.text(), "File too large (os error 27)");
    EXPECT_EQ(test::read_all(store_file()), before);
    // What fits still goes in, and the store reads back whole.
    EXPECT_TRUE(key.key->write_text("Filler", std::string(100, 'y')).ok());
    EXPECT_EQ(registry_at()->open(Hive::current_user, "Software\\Big", Access::read).key->read_text("Filler"),
              std::string(100, 'y'));
}

// The store in the data folder is reached through the folder opened at each
// operation: a link put at the data folder leads reads and writes nowhere.
TEST_F(EmulatedRegistryTest, StoreInTheDataFolderIsNeverReachedThroughALink) {
    namespace fs = std::filesystem;
    // With a data root given, the file name is relative to the "Brenlow" folder, which the
    // registry makes under that root on the first write.
    auto reg = make_emulated_registry(
        [root = dir_.str()] {
            return StoreLocation{root, "emulated-registry.json"};
        },
        {});
    ASSERT_TRUE(reg->create(Hive::current_user, "Software\\Mine").status.ok());
    EXPECT_EQ(test::names_in(dir_.path() / "Brenlow"), std::vector<std::string>{"emulated-registry.json"});

    fs::rename(dir_.path() / "Brenlow", dir_.path() / "moved");
    const std::string planted = R"({"HKCU\\Software\\Planted": {}})";
    dir_.write("planted/emulated-registry.json", planted);
    fs::create_directory_symlink(dir_.path() / "planted", dir_.path() / "Brenlow");
    EXPECT_EQ(reg->open(Hive::current_user, "Software\\Planted", Access::read).status.code, file_not_found);
    // The key read back fine as a store before the folder moved; it must not be answered from
    // memory once the folder is out of reach.
    EXPECT_EQ(reg->open(Hive::current_user, "Software\\Mine", Access::read).status.code, file_not_found);
    EXPECT_EQ(reg->create(Hive::current_user, "Software\\New").status.text(),
              "Too many levels of symbolic links (os error 40)");
    // Names are compared as well as contents, so a temporary file left behind in the link's target
    // would fail here.
    EXPECT_EQ(test::names_in(dir_.path() / "planted"), std::vector<std::string>{"emulated-registry.json"});
    EXPECT_EQ(test::read_all(dir_.path() / "planted/emulated-registry.json"), planted);
}

TEST(EmulatedRegistryPath, RegistryVariableElseAppDataFolder) {
    ::setenv("APPDATA", "/tmp/appdata", 1);
    ::setenv("VARNHOLT_REGISTRY", "/tmp/reg.json", 1);
    // The variable names the file itself, so the data root stays empty and the path is used whole.
    const std::optional<StoreLocation> set = emulated_registry_location();
    EXPECT_EQ(set->data_root, "");
    EXPECT_EQ(set->file, "/tmp/reg.json");
    ::setenv("VARNHOLT_REGISTRY", "", 1);
    // A variable set to the empty string counts as not set.
    const std::optional<StoreLocation> data = emulated_registry_location();
    EXPECT_EQ(data->data_root, "/tmp/appdata");
    EXPECT_EQ(data->file, "emulated-registry.json");
    ::unsetenv("VARNHOLT_REGISTRY");
}

}  // namespace
}  // namespace vh::platform::registry
