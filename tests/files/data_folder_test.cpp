// The data folder opened without links, and new folders synced into their parent.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/files/data_folder.hpp"
#include "platform/files/files.hpp"
#include "platform/files/folders.hpp"
#include "support/temp_dir.hpp"

namespace vh::platform {
namespace {

namespace fs = std::filesystem;
using test::read_all;
using test::TempDir;

// The error text of `action`, or "" when it succeeds.
std::string error_of(const std::function<void()>& action) {
    // Only FileError becomes text; any other exception leaves the helper and fails the test.
    try {
        action();
        return "";
    } catch (const FileError& e) {
        return e.what();
    }
}

// A link is refused with ELOOP and a plain file with ENOTDIR, whether it stands at the data folder
// or at the subfolder below it.
TEST(DataFolder, OnlyRealFoldersBelowTheRootAreOpened) {
    const std::string link = "Too many levels of symbolic links (os error 40)";
    const std::string not_folder = "Not a directory (os error 20)";
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> lay_out;
        std::string error;  // of open and create alike; "" when both succeed
    };
    for (const Case& c : {
             Case{"real folders", [](const TempDir& d) { fs::create_directories(d.path() / "Brenlow/backups"); }, ""},
             Case{"linked data folder",
                  [](const TempDir& d) {
                      fs::create_directories(d.path() / "elsewhere/backups");
                      fs::create_directory_symlink(d.path() / "elsewhere", d.path() / "Brenlow");
                  },
                  link},
             Case{"linked subfolder",
                  [](const TempDir& d) {
                      fs::create_directories(d.path() / "elsewhere/backups");
                      fs::create_directory(d.path() / "Brenlow");
                      fs::create_directory_symlink(d.path() / "elsewhere/backups", d.path() / "Brenlow/backups");
                  },
                  link},
             Case{"dangling link",
                  [](const TempDir& d) {
                      // The link's target is never made, so a create that resolved the link and
                      // made its target would leave elsewhere/gone behind.
                      fs::create_directory(d.path() / "Brenlow");
                      fs::create_directory_symlink(d.path() / "elsewhere/gone", d.path() / "Brenlow/backups");
                  },
                  link},
             Case{"file as data folder", [](const TempDir& d) { d.write("Brenlow", "x"); }, not_folder},
             Case{"file as subfolder", [](const TempDir& d) { d.write("Brenlow/backups", "x"); }, not_folder},
         }) {
        SCOPED_TRACE(c.name);
        TempDir root;
        c.lay_out(root);
        // In the refused cases the exception passes through the inner EXPECT_TRUE before it judges
        // anything, and error_of turns it into text. When open does not throw, the inner check
        // also demands a folder, because a missing one gives an empty result and no error.
        EXPECT_EQ(error_of([&] { EXPECT_TRUE(DataFolder::open(root.str(), "backups")); }), c.error);
        EXPECT_EQ(error_of([&] { DataFolder::create(root.str(), "backups"); }), c.error);
        EXPECT_FALSE(fs::exists(root.path() / "elsewhere/gone"));
        // Only the two layouts with a link to an existing folder have elsewhere/backups; it must
        // still be empty after both calls.
        if (fs::exists(root.path() / "elsewhere/backups")) {
            EXPECT_TRUE(fs::is_empty(root.path() / "elsewhere/backups"));
        }
    }
}

TEST(DataFolder, MissingFoldersAreCreatedOnlyWhenAsked) {
    TempDir dir;
    const std::string root = (dir.path() / "no/home").string();
    // Even the root is missing here: open reports that with an empty result and makes nothing,
    // while create builds no, home, Brenlow and sessions.
    EXPECT_FALSE(DataFolder::open(root, "sessions"));
    EXPECT_FALSE(fs::exists(dir.path() / "no"));

    const DataFolder created = DataFolder::create(root, "sessions");
    EXPECT_EQ(created.path(), root + "/Brenlow/sessions");
    EXPECT_TRUE(fs::is_directory(root + "/Brenlow/sessions"));
    EXPECT_TRUE(created.is(root + "/Brenlow/sessions/"));
    EXPECT_FALSE(created.is(root + "/Brenlow"));
    EXPECT_TRUE(DataFolder::open(root, "sessions"));
}

TEST(DataFolder, ARootThatIsALinkIsFollowed) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    fs::create_directory_symlink(dir.path() / "real", dir.path() / "home");
    const std::string home = (dir.path() / "home").string();
    // The ban on links starts below the root. The folder keeps the root as the caller spelled it,
    // so path_of answers with home while the files land under real.
    const DataFolder folder = DataFolder::create(home, "backups");
    EXPECT_EQ(folder.path_of("a.cfg"), home + "/Brenlow/backups/a.cfg");
    EXPECT_TRUE(fs::is_directory(dir.path() / "real/Brenlow/backups"));
}

TEST(DataFolder, ALinkSwappedInAfterTheOpenRedirectsNothing) {
    TempDir dir;
    // The folder is opened before the swap, so the write has to go by what was opened, not by
    // looking up its path again: a.cfg lands in moved/backups although Brenlow now leads to
    // elsewhere.
    const DataFolder folder = DataFolder::create(dir.str(), "backups");
    fs::rename(dir.path() / "Brenlow", dir.path() / "moved");
    fs::create_directories(dir.path() / "elsewhere/backups");
    fs::create_directory_symlink(dir.path() / "elsewhere", dir.path() / "Brenlow");

    ASSERT_TRUE(write_new_file(folder, "a.cfg", "kept"));
    EXPECT_EQ(read_all(dir.path() / "moved/backups/a.cfg"), "kept");
    EXPECT_TRUE(fs::is_empty(dir.path() / "elsewhere/backups"));
    EXPECT_FALSE(folder.is(folder.path()));  // the path now leads elsewhere
}

TEST(FolderSync, OnlyFailuresOfAFileSystemThatCanSyncFolders) {
    TempDir dir;
    const int folder = ::open(dir.str().c_str(), O_RDONLY | O_DIRECTORY);
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    EXPECT_EQ(error_of([&] { sync_folder_entries(folder); }), "");
    EXPECT_EQ(error_of([&] { sync_folder_entries(pipe_ends[0]); }), "");  // EINVAL: cannot be synced
    ::close(folder);
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    // The number was closed just above and nothing has been opened since, so it is still invalid;
    // an open in between could reuse it and hide the error. EBADF must be reported, unlike the
    // pipe's EINVAL.
    EXPECT_EQ(error_of([&] { sync_folder_entries(folder); }), "Bad file descriptor (os error 9)");
}

TEST(FolderSync, CreatesEveryMissingParent) {
    TempDir dir;
    dir.write("file", "x");
    EXPECT_EQ(error_of([&] { create_folders(dir.str() + "/a/b/c/"); }), "");
    EXPECT_TRUE(fs::is_directory(dir.path() / "a/b/c"));
    // Existing folders are no error, so the call can be repeated. A plain file is one, both as the
    // last step and on the way to it.
    EXPECT_EQ(error_of([&] { create_folders(dir.str() + "/a/b"); }), "");
    EXPECT_EQ(error_of([&] { create_folders(dir.str() + "/file"); }), "Not a directory (os error 20)");
    EXPECT_EQ(error_of([&] { create_folders(dir.str() + "/file/cfg"); }), "Not a directory (os error 20)");
}

}  // namespace
}  // namespace vh::platform
