#include "host/web_process_environment.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* optimizing_compiler = "JSC_useDFGJIT";

std::string value_of(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}

TEST(WebProcessEnvironment, SetsWhatIsMissingAndNamesOnlyThat) {
    ::unsetenv(optimizing_compiler);
    EXPECT_THAT(vh::host::set_web_process_environment(), ElementsAre(optimizing_compiler));
    EXPECT_EQ(value_of(optimizing_compiler), "false");
    // Set now, by this process: a second call neither changes nor names it.
    EXPECT_THAT(vh::host::set_web_process_environment(), IsEmpty());
}

TEST(WebProcessEnvironment, KeepsAValueSetByHandAndLeavesItToOpenedPrograms) {
    ::setenv(optimizing_compiler, "true", 1);
    EXPECT_THAT(vh::host::set_web_process_environment(), IsEmpty());
    EXPECT_EQ(value_of(optimizing_compiler), "true");
    ::unsetenv(optimizing_compiler);
}

}  // namespace
