#pragma once
// Ten tweaks in one run, in a fixed order.

#include <vector>

#include "commands/optimizer/tweak_result.hpp"

namespace vh::optimizer {

// Every step's result in order. The first step that throws ends the run with
// its CommandError; the steps before it stay applied.
std::vector<TweakResult> apply_all_optimizations();

}  // namespace vh::optimizer
