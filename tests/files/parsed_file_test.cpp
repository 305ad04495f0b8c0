#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/files/parsed_file.hpp"

namespace vh::platform {
namespace {

// Readers that meet one new version of a file while it is being parsed wait
// for that parse; whoever comes later finds it kept. Either way it is parsed once.
TEST(ParsedFile, ReadersOfOneVersionShareOneParse) {
    ParsedFile<int> cache;
    const FileStamp version{1, 2, 3, 4, 5};
    std::atomic<int> parses{0}, asked{0};
    std::vector<std::jthread> readers;
    for (int i = 0; i < 8; ++i)
        readers.emplace_back([&] {
            ++asked;
            asked.notify_all();
            const auto parsed = cache.get("store", version, [&] {
                ++parses;
                // Held until every reader has asked.
                for (int seen = asked; seen < 8; seen = asked) asked.wait(seen);
                return 42;
            });
            EXPECT_EQ(*parsed, 42);
        });
    readers.clear();
    EXPECT_EQ(parses, 1);

    // A new version is parsed again; one a writer keeps is not.
    EXPECT_EQ(*cache.get("store", FileStamp{1, 2, 3, 4, 6}, [] { return 7; }), 7);
    cache.keep("store", FileStamp{1, 9, 3, 4, 6}, std::make_shared<const int>(8));
    EXPECT_EQ(*cache.get("store", FileStamp{1, 9, 3, 4, 6}, [] { return 0; }), 8);
}

}  // namespace
}  // namespace vh::platform
