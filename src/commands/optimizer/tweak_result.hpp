#pragma once
// The answer of every tweak, of the cleaner and of the rollback.

#include <string>

#include "json/codec.hpp"

namespace vh::optimizer {

struct TweakResult {
    std::string name;
    bool success = false;
    std::string message;
};
VH_JSON_RECORD(TweakResult, name, success, message)

}  // namespace vh::optimizer
