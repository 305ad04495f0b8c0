#pragma once
// What differs between the program and its test build: the command table and
// what happens once the page is ready. The program uses the command table and
// adds nothing.

#include <span>

#include "lib/dispatcher.hpp"

namespace vh::host {

class App;

std::span<const CommandSpec> startup_command_table();
void install_startup_hooks(App& app);

}  // namespace vh::host
