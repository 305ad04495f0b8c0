// A link swapped in between the check of the player's file and its use never
// gets what it leads to copied: the file checked is the file read, copied and
// replaced.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "commands/cs2/backups.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/files/files.hpp"
#include "support/temp_dir.hpp"

namespace vh::test {
namespace {

namespace fs = std::filesystem;

TEST(SwappedLink, ABackupHoldsOnlyTheFileThatWasChecked) {
    TempDir home;
    // Read-only, so no write may go through a link to it.
    const fs::path secret = home.write("private/secret.cfg", "the player's secret");
    ASSERT_EQ(::chmod(secret.c_str(), 0400), 0);
    const fs::path cfg = home.path() / "cfg";
    const std::string autoexec = (cfg / "autoexec.cfg").string();
    home.write("cfg/autoexec.cfg", "exec public");

    // The name turns, each time in one rename, into a link to the secret and
    // back into a plain file, which stands a little longer so copies are made.
    std::atomic<bool> stop{false};
    std::jthread swapper([&] {
        while (!stop) {
            fs::create_symlink(secret, cfg / ".swap-link");
            fs::rename(cfg / ".swap-link", autoexec);
            home.write("cfg/.swap-file", "exec public");
            fs::rename(cfg / ".swap-file", autoexec);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    const platform::DataFolder backups = platform::DataFolder::create(home.str(), "backups");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int copied = 0, refused = 0;
    for (std::uint64_t i = 1; i <= 1500 && std::chrono::steady_clock::now() < until; ++i) {
        try {
            const platform::HeldFile file(autoexec);
            cs2::copy_into_backups(file, backups, i);
            ++copied;
        } catch (const platform::FileError&) {
            ++refused;  // the link was met and refused; nothing to copy
        }
    }
    stop = true;
    swapper.join();
    std::cout << "swapped link: " << copied << " copies, " << refused << " refusals\n";

    for (const fs::directory_entry& copy : fs::directory_iterator(home.path() / "Brenlow/backups"))
        ASSERT_EQ(read_all(copy.path()), "exec public") << copy.path();
}

}  // namespace
}  // namespace vh::test
