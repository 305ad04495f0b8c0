#pragma once
// The one sequence by which a game or Steam file is replaced: the folder
// created when missing, the file's turn taken, the file held (what is read and
// copied is the very file then replaced), its content read and checked, the
// copy made, the file replaced. Each writer brings only its texts and checks.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "commands/file_errors.hpp"
#include "platform/env.hpp"
#include "platform/files/file_status.hpp"
#include "platform/files/file_turns.hpp"
#include "platform/files/files.hpp"
#include "platform/files/folders.hpp"
#include "platform/files/write_cap.hpp"

namespace vh::cs2 {

struct GameFile {
    std::string folder;
    std::string name;
    // Prefix of the error when the missing folder cannot be created; empty:
    // the folder is not created.
    std::string_view create_error;
    // The whole error when the file does not exist; empty: a missing file is written new.
    std::string missing_error;
    // Prefix of the error when the file cannot be held, copied or replaced.
    std::string_view write_error;

    std::string path() const { return platform::join_path(folder, name); }
};

// `prepare(held)` answers the new content, reading the held file and throwing
// the writer's own errors, or nothing when the file is to stay as it is;
// `copy(held)` then keeps what the file held (a platform::FileError there is a
// write error: without a whole copy the file is not replaced). Throws CommandError.
template <class Prepare, class Copy>
void replace_game_file(const GameFile& file, Prepare&& prepare, Copy&& copy) {
    if (!file.create_error.empty() && !platform::path_exists(file.folder))
        or_command_error(file.create_error, [&] { platform::create_folders(file.folder); });
    const std::string path = file.path();
    const platform::FileTurn turn(path);
    if (!file.missing_error.empty() && !platform::path_exists(path)) throw CommandError(file.missing_error);
    std::optional<platform::HeldFile> held;
    or_command_error(file.write_error, [&] { held.emplace(path); });
    const std::optional<std::string> content = prepare(std::as_const(*held));
    if (!content) return;
    or_command_error(file.write_error, [&] {
        platform::check_readable_size(content->size());
        copy(std::as_const(*held));
        held->replace(*content);
    });
}

}  // namespace vh::cs2
