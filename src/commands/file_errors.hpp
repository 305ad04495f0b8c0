#pragma once
// A failed file operation as a command's error answer: the step's own text,
// then the system's cause.

#include <string>
#include <string_view>
#include <utility>

#include "lib/command.hpp"
#include "platform/files/files.hpp"

namespace vh {

// Runs `step` and answers what it answers; a platform::FileError it throws
// becomes CommandError(`prefix` + cause). Other exceptions pass unchanged.
template <class Step>
decltype(auto) or_command_error(std::string_view prefix, Step&& step) {
    try {
        return std::forward<Step>(step)();
    } catch (const platform::FileError& e) {
        throw CommandError(std::string(prefix) + e.what());
    }
}

}  // namespace vh
