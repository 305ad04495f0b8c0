/*
 * Tests the shader cache cleaner at two levels: its functions called directly for folder lists,
 * message texts and cleaning under a race, and the whole clear_shader_cache command on planted
 * trees. The trees mix real cache content with links that lead outside, so each check has two
 * sides: the cache is emptied, and what the links point at survives.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "commands/optimizer/shader_cache.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using namespace vh::optimizer;
using vh::test::invoke;
using vh::test::TempDir;

std::vector<std::string> folder_paths(const ShaderCacheBases& bases) {
    std::vector<std::string> paths;
    for (const CacheFolder& folder : shader_cache_folders(bases)) paths.push_back(folder.path());
    return paths;
}

TEST(ShaderCache, FoldersComeOnlyFromAbsoluteBases) {
    // The first base gives the four driver and DirectX folders, the second only the Steam one, in
    // this order.
    EXPECT_EQ(folder_paths({"/l", "/p"}), (std::vector<std::string>{
                                              "/l/Temp/DirectX Shader Cache",
                                              "/l/NVIDIA/DXCache",
                                              "/l/NVIDIA/GLCache",
                                              "/l/AMD/DxCache",
                                              "/p/Steam/steamapps/shadercache/730",
                                          }));
    // An empty base adds no folders, and the trailing slash of the other must not be doubled in
    // the result.
    EXPECT_EQ(folder_paths({"", "/p/"}), (std::vector<std::string>{"/p/Steam/steamapps/shadercache/730"}));
    // Without a leading slash, a Windows drive path is relative here and is dropped like any
    // other.
    EXPECT_TRUE(folder_paths({"relative", "C:\\Program Files (x86)"}).empty());
}

TEST(ShaderCache, MessageTellsRemovedAndFailedCounts) {
    // The counts are removed, then failed. A failure count of zero switches to the longer text
    // that tells the user to start the game.
    EXPECT_EQ(shader_cache_message({4, 1}), "Удалено 4 объектов. Не удалось удалить 1 (файлы заняты).");
    EXPECT_EQ(shader_cache_message({0, 0}),
              "Удалено 0 объектов из кэша шейдеров. Запустите CS2 — шейдеры перекомпилируются автоматически.");
}

// Files outside the cache folders must survive, links or not; a cache "folder"
// that is a file cannot be listed and counts as one failure.
TEST(ShaderCache, EmptiesTheCacheFoldersWithoutFollowingLinks) {
    TempDir t;
    const fs::path root = t.path();
    t.write("local/Temp/DirectX Shader Cache/a.bin", "1");
    t.write("local/Temp/DirectX Shader Cache/b.bin", "2");
    t.write("local/Temp/DirectX Shader Cache/c.bin", "3");
    t.write("local/Temp/DirectX Shader Cache/sub/deep/d.bin", "4");
    t.write("outside/keep.txt", "keep");
    t.write("outside-cache/keep.bin", "keep");
    fs::create_directory_symlink(root / "outside", root / "local/Temp/DirectX Shader Cache/folder-link");
    fs::create_symlink(root / "outside/keep.txt", root / "local/Temp/DirectX Shader Cache/file-link");
    fs::create_directories(root / "local/NVIDIA");
    // Here the cache folder itself is a link; further down its parent AMD is one. Both must be
    // left alone and add nothing to either count.
    fs::create_directory_symlink(root / "outside-cache", root / "local/NVIDIA/DXCache");
    t.write("local/NVIDIA/GLCache", "a file cannot be listed");
    t.write("outside-amd/DxCache/keep.bin", "keep");
    fs::create_directory_symlink(root / "outside-amd", root / "local/AMD");
    t.write("programs/Steam/steamapps/shadercache/730/e.bin", "5");
    t.write("programs/Steam/steamapps/shadercache/730/f.bin", "6");

    const auto run = invoke(
        "clear_shader_cache", "{}",
        {{{"LOCALAPPDATA", (root / "local").string()}, {"ProgramFiles(x86)", (root / "programs").string()}}, ""});
    // The 8 are a.bin, b.bin, c.bin, sub as one object with all it holds, the two links in that
    // folder, and e.bin and f.bin from Steam. The one failure is GLCache, which is a file.
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, R"j({"name":"Clear Shader Cache","success":true,"message":"Удалено 8 объектов. )j"
                       R"j(Не удалось удалить 1 (файлы заняты)."})j");
    EXPECT_TRUE(fs::is_empty(root / "local/Temp/DirectX Shader Cache"));
    EXPECT_TRUE(fs::is_empty(root / "programs/Steam/steamapps/shadercache/730"));
    EXPECT_TRUE(fs::exists(root / "outside/keep.txt"));
    EXPECT_TRUE(fs::exists(root / "outside-cache/keep.bin"));
    // The link standing in for the cache folder is not removed either.
    EXPECT_TRUE(fs::is_symlink(root / "local/NVIDIA/DXCache"));
    EXPECT_TRUE(fs::exists(root / "outside-amd/DxCache/keep.bin"));
}

TEST(ShaderCache, FallsBackToProgramFilesAndNeverUsesARelativeBase) {
    TempDir t;
    t.write("programs/Steam/steamapps/shadercache/730/a.bin", "1");
    // The Windows default and a relative LOCALAPPDATA would both name folders
    // below the current folder; plant them there and expect them kept.
    t.write("cwd/C:\\Program Files (x86)/Steam/steamapps/shadercache/730/keep.bin", "1");
    t.write("cwd/relative/AMD/DxCache/keep.bin", "1");
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so it is put back before the checks and
    // before the temp folder is deleted.
    fs::current_path(t.path() / "cwd");

    // Only ProgramFiles is given, without the (x86) variable, so its a.bin is the 1 object
    // reported.
    const auto with_program_files =
        invoke("clear_shader_cache", "{}", {{{"ProgramFiles", (t.path() / "programs").string()}}, ""});
    // Neither Program Files variable is given, so the built-in default applies; like the relative
    // LOCALAPPDATA it must be ignored, which gives 0 objects.
    const auto with_defaults = invoke("clear_shader_cache", "{}", {{{"LOCALAPPDATA", "relative"}}, ""});
    fs::current_path(before);

    EXPECT_NE(with_program_files.out.find("Удалено 1 объектов из кэша"), std::string::npos) << with_program_files.out;
    EXPECT_NE(with_defaults.out.find("Удалено 0 объектов из кэша"), std::string::npos) << with_defaults.out;
    EXPECT_TRUE(fs::exists(t.path() / "cwd/C:\\Program Files (x86)/Steam/steamapps/shadercache/730/keep.bin"));
    EXPECT_TRUE(fs::exists(t.path() / "cwd/relative/AMD/DxCache/keep.bin"));
}

// Another user who can write the cache folders swaps links in for the cache
// folder and for a subfolder in it, over and over, while the cleaner runs:
// nothing outside the cache is ever removed.
TEST(ShaderCache, LinksSwappedInDuringCleaningLeadNowhere) {
    TempDir t;
    const fs::path root = t.path();
    const fs::path cache = root / "local/AMD/DxCache";
    for (int i = 0; i < 20; ++i) t.write("victim/file" + std::to_string(i), "keep");
    fs::create_directories(cache);
    fs::create_directory_symlink(root / "victim", root / "local/AMD/link");
    // Refilled through its descriptor, wherever the swaps have put it.
    const int cache_fd = ::open(cache.c_str(), O_RDONLY | O_DIRECTORY);
    // An ASSERT leaves the test at once, so it has to stand before the thread starts: destroying a
    // thread that was not joined ends the program.
    ASSERT_GE(cache_fd, 0);
    // This path leads to the opened folder itself, whatever name it has at the moment.
    const fs::path refill = "/proc/self/fd/" + std::to_string(cache_fd);

    std::atomic<bool> done{false};
    std::thread swapper([&] {
        const std::string cache_path = cache.string(), link_path = (root / "local/AMD/link").string();
        const std::string sub = (refill / "sub").string(), sub_link = (refill / "sub-link").string();
        // RENAME_EXCHANGE swaps two names in one step and fails if either is missing. Such
        // failures are expected here and simply tried again.
        while (!done) {
            ::renameat2(AT_FDCWD, cache_path.c_str(), AT_FDCWD, link_path.c_str(), RENAME_EXCHANGE);
            ::renameat2(AT_FDCWD, sub.c_str(), AT_FDCWD, sub_link.c_str(), RENAME_EXCHANGE);
        }
    });
    const CacheFolder folder{(root / "local").string(), {"AMD", "DxCache"}};
    // Many rounds give the swaps a chance to land between different steps of the cleaner.
    for (int round = 0; round < 300; ++round) {
        std::error_code ec;
        std::ofstream(refill / "g.bin") << "x";
        // The link comes last: until both are there, the swapper cannot exchange them.
        if (!fs::exists(fs::symlink_status(refill / "sub", ec)) &&
            !fs::exists(fs::symlink_status(refill / "sub-link", ec))) {
            // Built only when both names are gone, since the cleaner may have removed one, both or
            // neither in the last round.
            fs::create_directories(refill / "sub/deep");
            std::ofstream(refill / "sub/deep/f.bin") << "x";
            fs::create_directory_symlink(root / "victim", refill / "sub-link");
        }
        CleanCount count;
        // The count is not checked, because how much gets removed depends on the timing.
        empty_cache_folder(folder, count);
    }
    // Must be set before join, or the swapper would never stop. The descriptor is closed only
    // after that, as the thread's paths go through it.
    done = true;
    swapper.join();
    ::close(cache_fd);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(fs::exists(root / "victim" / ("file" + std::to_string(i)))) << i;
}

}  // namespace
