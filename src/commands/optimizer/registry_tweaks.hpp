#pragma once
// Tweaks that change nothing but registry values. Each saves its rollback file
// first; a save that fails (and the few key failures noted) throws CommandError.

#include "commands/optimizer/tweak_result.hpp"

namespace vh::optimizer {

TweakResult disable_mpo();
TweakResult disable_hags();
TweakResult set_timer_resolution();
TweakResult enable_game_mode();
TweakResult disable_steam_recording();
TweakResult disable_game_bar();
// Also throws when the mouse key cannot be opened for writing (after the save).
TweakResult disable_mouse_acceleration();
TweakResult disable_nagle_algorithm();
// Also throws when the compatibility key can be neither opened nor created (before the save).
TweakResult disable_fullscreen_optimizations();

}  // namespace vh::optimizer
