/*
 * Runs the launch-options commands and the cloud-sync check through the command harness against
 * Steam files planted in a temporary home. Each launch-options test writes a localconfig.vdf, runs
 * a get or set with a Steam folder and account id, and compares the JSON answer and often the
 * file's exact bytes and its .bak copy. The order under test is: check the input, that Steam is
 * not running and that the game's section exists, then copy, then write, so a refusal leaves the
 * file as it was. The cloud-sync test builds a home of its own for each case instead of using the
 * shared one.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "writers_fixture.hpp"

namespace vh::test {
namespace {

// A localconfig.vdf as Steam writes it: the game's block under Software >
// Valve > Steam > apps, a controller override at the root, line ends and
// escapes of its own.
const std::string steam_file =
    "\"UserLocalConfigStore\"\r\n{\r\n\t\"friends\"\r\n\t{\r\n\t\t\"PersonaName\"\t\t\"pl\\\\ayer \\\"x\\\"\"\r\n\t}\r\n"
    "\t\"Software\"\r\n\t{\r\n\t\t\"Valve\"\r\n\t\t{\r\n\t\t\t\"Steam\"\r\n\t\t\t{\r\n"
    "\t\t\t\t\"Apps\"\r\n\t\t\t\t{\r\n\t\t\t\t\t\"730\"\r\n\t\t\t\t\t{\r\n\t\t\t\t\t\t\"LastPlayed\"\t\t\"1700000000\"\r\n"
    "\t\t\t\t\t\t\"LaunchOptions\"\t\t\"-novid -high\"\r\n\t\t\t\t\t}\r\n\t\t\t\t}\r\n\t\t\t}\r\n\t\t}\r\n\t}\r\n"
    "\t\"apps\"\r\n\t{\r\n\t\t\"730\"\r\n\t\t{\r\n\t\t\t\"SteamControllerRumbleIntensity\"\t\t\"320\"\r\n\t\t}\r\n\t}\r\n}\r\n";

// The file with the game's options line holding `value` as written in the file.
std::string with_value(const std::string& value) {
    // A copy, since the constant is also what untouched files and backups are compared with.
    std::string file = steam_file;
    // 14 is the length of the replaced text: 12 characters of options and their two quotes. The
    // value goes in as given, so a caller expecting a quote in the file must pass it already
    // escaped as \".
    return file.replace(file.find("\"-novid -high\""), 14, "\"" + value + "\"");
}

// Every helper works from root when it is called, so a test that reassigns root moves both the
// planted file and the path sent to the command. The account id stays 123; a test of other ids has
// to build its arguments itself.
class LaunchOptionsCommandTest : public WritersTest {
protected:
    // Relative to the temporary home, as home_.write takes it; ids() and vdf() turn it into a full
    // path with at().
    std::string root = ".local/share/Steam";
    std::string ids() const { return "\"steamPath\":" + quoted(at(root)) + ",\"steamId\":\"123\""; }
    std::string vdf() const { return at(root + "/userdata/123/config/localconfig.vdf"); }
    void write_vdf(const std::string& text) { home_.write(root + "/userdata/123/config/localconfig.vdf", text); }
    HarnessRun get() { return run("get_cs2_launch_options", "{" + ids() + "}"); }
    // The options are encoded as a JSON string, so quotes, line breaks and control characters
    // reach the command as typed instead of breaking the arguments.
    HarnessRun set(const std::string& options) {
        return run("set_cs2_launch_options", "{" + ids() + ",\"options\":" + quoted(options) + "}");
    }
};

// Follows one value both ways: typed text is escaped on its way into the file and unescaped on its
// way out, while the rest of the file keeps its bytes, CR LF included.
TEST_F(LaunchOptionsCommandTest, SetThenGetChangesTheOneLine) {
    write_vdf(steam_file);
    EXPECT_EQ(get().out, R"("-novid -high")");
    const std::string typed = R"(LD_PRELOAD="" gamemoderun %command% -novid -language русский)";
    HarnessRun r = set(typed);
    ASSERT_EQ(r.exit_code, 0) << r.out;
    EXPECT_EQ(r.out, "null");
    EXPECT_EQ(get().out, quoted(typed));
    // The copy holds the file as it stood before this set, with the old options still in it.
    EXPECT_EQ(read_all(vdf() + ".bak"), steam_file);
    // In the file each quote of LD_PRELOAD="" carries a backslash, while the Cyrillic word is
    // stored unchanged as UTF-8.
    EXPECT_EQ(read_all(vdf()), with_value(R"(LD_PRELOAD=\"\" gamemoderun %command% -novid -language русский)"));

    // Toggling a flag behind the wrapper reads back exactly, still one line.
    ASSERT_EQ(set(R"(LD_PRELOAD="" gamemoderun %command%)").exit_code, 0);
    EXPECT_EQ(get().out, quoted(R"(LD_PRELOAD="" gamemoderun %command%)"));
    EXPECT_EQ(read_all(vdf()), with_value(R"(LD_PRELOAD=\"\" gamemoderun %command%)"));
}

// Takes the failures in turn: no file, a file without the game's section, a file that is not
// UTF-8. For the first two, get answers null, as there are simply no options to show, while set
// must report why nothing was saved.
TEST_F(LaunchOptionsCommandTest, MissingFileAndMissingSection) {
    EXPECT_EQ(get().out, "null");
    EXPECT_EQ(set("-novid").out, quoted("localconfig.vdf not found at " + vdf()));

    // Only the controller override: no block Steam reads launch options from.
    const std::string other =
        "\"UserLocalConfigStore\"\n{\n\t\"apps\"\n\t{\n\t\t\"730\"\n\t\t{\n"
        "\t\t\t\"LaunchOptions\"\t\t\"-x\"\n\t\t}\n\t}\n}";
    write_vdf(other);
    // Null although the text does hold a LaunchOptions key: its block lies directly under the
    // root, not under Software > Valve > Steam.
    EXPECT_EQ(get().out, "null");
    EXPECT_EQ(set("-novid").out, R"("CS2 (app 730) section not found in localconfig.vdf")");
    // Checked before the copy: neither file is touched.
    EXPECT_EQ(read_all(vdf()), other);
    EXPECT_FALSE(std::filesystem::exists(vdf() + ".bak"));

    // The byte 0xff cannot occur in UTF-8, so both commands stop at reading; here get reports an
    // error too, and each command has its own wording.
    write_vdf("\"apps\" \"\xff\"");
    EXPECT_EQ(get().out, R"("Cannot read localconfig.vdf: stream did not contain valid UTF-8")");
    EXPECT_EQ(set("-novid").out, R"("Read error: stream did not contain valid UTF-8")");
}

TEST_F(LaunchOptionsCommandTest, NoChangeWithoutAWholeCopy) {
    write_vdf(steam_file);
    // A folder under the backup's name makes the copy fail, even for a user whom file permissions
    // would not stop.
    std::filesystem::create_directories(vdf() + ".bak");
    EXPECT_EQ(set("-novid").out, quoted("Write error: Is a directory (os error 21)"));
    // The copy comes before the write, so its failure leaves the player's file unchanged.
    EXPECT_EQ(read_all(vdf()), steam_file);
}

TEST_F(LaunchOptionsCommandTest, OptionsThatWouldBreakTheFileAreRefused) {
    write_vdf(steam_file);
    // The first value would close its own quotes and add a second key on a new line; the others
    // hold a line end and a bare control character.
    for (const char* options : {"-novid\"\n\"x\" \"y", "-a\r\n", "-a\x01"}) {
        HarnessRun r = set(options);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.out, R"("Launch options cannot contain line breaks or control characters")");
    }
    // The id becomes a folder name in the path: "../123" would lead out of userdata, "1/2" would
    // add a level and an empty id would drop one.
    for (const char* id : {"../123", "", "12a", "1/2"}) {
        HarnessRun r = run("set_cs2_launch_options", "{\"steamPath\":" + quoted(at(root)) +
                                                         ",\"steamId\":" + quoted(id) + ",\"options\":\"-novid\"}");
        EXPECT_EQ(r.out, R"("Steam id must be a decimal number")") << id;
    }
    EXPECT_EQ(read_all(vdf()), steam_file);
    EXPECT_FALSE(std::filesystem::exists(vdf() + ".bak"));
}

// The pid of a process that has ended.
pid_t ended_pid() {
    const pid_t child = ::fork();
    // The child leaves through _exit, which skips the exit handlers and buffered output it
    // inherited from the test program.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // Once waited for, the child is not even a zombie, which would still count as an existing
    // process.
    return child;
}

// A save is refused when the install it belongs to has both a pid file and a steam.pipe that some
// process holds open. Either sign alone lets the save through, and so does a Steam running from
// another root.
TEST_F(LaunchOptionsCommandTest, RefusedOnlyWhileSteamRuns) {
    const std::string native = ".local/share/Steam", flatpak = ".var/app/com.valvesoftware.Steam/.local/share/Steam";
    // A sandboxed Steam writes the pid it has inside its own namespace, which says nothing about
    // processes outside; the test uses 2 for it.
    enum class Pid { none, this_process, ended, sandboxed };
    const struct {
        const char* name;
        std::string install_root;  // where Steam runs or ran
        std::string dot_steam;
        Pid pid;
        bool pipe_held;  // this process holds steam.pipe open, as Steam does
        std::string saved_root;  // the root whose file is saved
        bool refused;
    } cases[] = {
        {"no pid file", native, ".steam", Pid::none, true, native, false},
        {"native Steam running", native, ".steam", Pid::this_process, true, native, true},
        {"stale pid file", native, ".steam", Pid::ended, false, native, false},
        {"a live process that is not Steam", native, ".steam", Pid::this_process, false, native, false},
        {"Flatpak Steam, its sandbox's pid", flatpak, ".var/app/com.valvesoftware.Steam/.steam", Pid::sandboxed, true,
         flatpak, true},
        {"native Steam running, the Flatpak root saved", native, ".steam", Pid::this_process, true, flatpak, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one home: a pid file or .bak left from the case before would change the
        // answer, and mkfifo fails on an existing name.
        for (const auto& entry : std::filesystem::directory_iterator(home_.path())) std::filesystem::remove_all(entry);
        home_.write(c.install_root + "/steamapps/libraryfolders.vdf", "\"libraryfolders\"\n{\n}\n");
        // Set before write_vdf, which plants the file under the current root.
        root = c.saved_root;
        write_vdf(steam_file);
        const std::string dot_steam = at(c.dot_steam);
        std::filesystem::create_directories(dot_steam);
        ASSERT_EQ(::mkfifo((dot_steam + "/steam.pipe").c_str(), 0600), 0);
        const pid_t pid = c.pid == Pid::this_process ? ::getpid() : c.pid == Pid::ended ? ended_pid() : 2;
        if (c.pid != Pid::none) home_.write(c.dot_steam + "/steam.pid", std::to_string(pid) + "\n");
        // Opening a FIFO for both reading and writing succeeds on Linux without waiting for
        // another end; write-only with O_NONBLOCK would fail while nobody reads.
        const int held =
            c.pipe_held ? ::open((dot_steam + "/steam.pipe").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC) : -1;
        ASSERT_EQ(held >= 0, c.pipe_held);

        HarnessRun r = set("-novid");
        // Closed only after the command has run, so the pipe counts as held throughout, and before
        // the next case starts.
        if (held >= 0) ::close(held);
        if (c.refused) {
            EXPECT_EQ(r.exit_code, 1);
            // The message says that Steam is running and asks to close it and save again.
            EXPECT_EQ(r.out, quoted("Steam запущен — закройте Steam и сохраните снова"));
            EXPECT_EQ(read_all(vdf()), steam_file);
            // No backup either: the check for a running Steam comes before the copy.
            EXPECT_FALSE(std::filesystem::exists(vdf() + ".bak"));
        } else {
            EXPECT_EQ(r.out, "null");
            EXPECT_EQ(read_all(vdf()), with_value("-novid"));
        }
    }
}

// The answer is true only where an account has a sharedconfig.vdf that does not switch the game
// off. No Steam, no account and no shared file all give false.
TEST_F(WritersTest, CloudSyncFollowsTheAccountsSharedConfig) {
    const std::string shared_off =
        "\"UserRoamingConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Valve\"\n\t\t{\n\t\t\t\"Steam\"\n\t\t\t{\n"
        "\t\t\t\t\"apps\"\n\t\t\t\t{\n\t\t\t\t\t\"730\"\n\t\t\t\t\t{\n\t\t\t\t\t\t\"CloudEnabled\"\t\t\"0\"\n"
        "\t\t\t\t\t}\n\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n";
    // Without a block for the game the switch counts as on.
    const std::string shared_default = "\"UserRoamingConfigStore\"\n{\n}\n";
    const std::string native = ".local/share/Steam", snap = "snap/steam/common/.local/share/Steam",
                      flatpak = ".var/app/com.valvesoftware.Steam/.local/share/Steam";
    const struct {
        std::string root;
        std::string shared;  // the account's sharedconfig.vdf, empty for none
        bool has_account;
        const char* answer;
    } cases[] = {
        {"", "", false, "false"},
        {native, "", false, "false"},
        {native, "", true, "false"},
        {native, shared_default, true, "true"},
        {native, shared_off, true, "false"},
        {flatpak, shared_default, true, "true"},
        {snap, shared_default, true, "true"},
        {snap, shared_off, true, "false"},
    };
    for (const auto& c : cases) {
        TempDir home;
        // The empty root stands for no Steam at all; without this check the folder would land
        // directly in the home.
        if (!c.root.empty()) std::filesystem::create_directories(home.path() / c.root / "steamapps");
        if (c.has_account) std::filesystem::create_directories(home.path() / c.root / "userdata/55/730/local/cfg");
        if (!c.shared.empty()) home.write(c.root + "/userdata/55/7/remote/sharedconfig.vdf", c.shared);
        // The emulated registry's value no longer counts.
        home.write(
            "registry.json",
            R"({"HKEY_CURRENT_USER\\Software\\Valve\\Steam\\Apps\\730": {"Cloud": {"type": "REG_DWORD", "data": 1}}})");
        // Calls invoke with its own environment, so that HOME points at this case's folder and not
        // at the fixture's.
        HarnessRun r = invoke("check_steam_cloud_sync", "{}",
                              {{{"HOME", home.str()},
                                {"APPDATA", home.str()},
                                {"VARNHOLT_REGISTRY", (home.path() / "registry.json").string()}},
                               ""});
        EXPECT_EQ(r.exit_code, 0);
        // The registry value is 1 in every case, so the cases expecting false also show that it is
        // ignored.
        EXPECT_EQ(r.out, c.answer) << c.root << " " << c.shared;
    }
}

}  // namespace
}  // namespace vh::test
