/*
 * Checks that two environment variables are given defaults where they are missing, and that the
 * call returns the names of those it set itself. A value already present is kept and not named.
 */
#include "host/web_process_environment.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* optimizing_compiler = "JSC_useDFGJIT";
constexpr const char* heap_tunables = "GLIBC_TUNABLES";

// A missing variable gets a text of its own, since a std::string must not be built from a null
// pointer.
std::string value_of(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}

// The environment belongs to the whole process, so each test clears both names first and last. A
// value inherited or left behind would count as set by hand and change the returned list.
void unset_all() {
    ::unsetenv(optimizing_compiler);
    ::unsetenv(heap_tunables);
}

TEST(WebProcessEnvironment, SetsWhatIsMissingAndNamesOnlyThat) {
    unset_all();
    EXPECT_THAT(vh::host::set_web_process_environment(), ElementsAre(optimizing_compiler, heap_tunables));
    EXPECT_EQ(value_of(optimizing_compiler), "false");
    EXPECT_EQ(value_of(heap_tunables), "glibc.malloc.hugetlb=1");
    // Set now, by this process: a second call neither changes nor names them.
    EXPECT_THAT(vh::host::set_web_process_environment(), IsEmpty());
    unset_all();
}

TEST(WebProcessEnvironment, KeepsAValueSetByHandAndLeavesItToOpenedPrograms) {
    unset_all();
    ::setenv(optimizing_compiler, "true", 1);
    EXPECT_THAT(vh::host::set_web_process_environment(), ElementsAre(heap_tunables));
    EXPECT_EQ(value_of(optimizing_compiler), "true");
    unset_all();
}

}  // namespace
