// Merges video settings into the Steam profile's cs2_video.txt, keeping a copy
// of the previous file in cs2_video.txt.bak.
#include <optional>
#include <string>

#include "commands/cs2/video_settings.hpp"
#include "lib/command_handlers.hpp"
#include "platform/env.hpp"
#include "platform/files/file_status.hpp"
#include "platform/files/file_turns.hpp"
#include "platform/files/files.hpp"
#include "platform/files/folders.hpp"
#include "platform/files/write_cap.hpp"
#include "text/utf8.hpp"

namespace vh::commands {
namespace {

// The bytes of an existing file, checked to be UTF-8 text. A file that cannot
// be read stops the call: rewriting it from an empty list would drop every
// setting the player had.
std::string read_existing_file(const platform::HeldFile& video) {
    std::string bytes;
    try {
        bytes = video.read();
    } catch (const platform::FileError& e) {
        throw CommandError(std::string("Cannot read cs2_video.txt: ") + e.what());
    }
    if (!text::is_valid_utf8(bytes)) throw CommandError("Cannot read cs2_video.txt: stream did not contain valid UTF-8");
    return bytes;
}

}  // namespace

// The old file is read and checked before its copy is refreshed, and the copy
// holds exactly the bytes that were read.
std::string write_video_config(CommandContext& ctx) {
    auto folder = ctx.args.required<std::string>("userdataCfgPath");
    auto config = ctx.args.required<cs2::VideoConfigInput>("config");

    if (!platform::path_exists(folder)) {
        try {
            platform::create_folders(folder);
        } catch (const platform::FileError& e) {
            throw CommandError(std::string("Cannot create dir: ") + e.what());
        }
    }
    std::string video = platform::join_path(folder, "cs2_video.txt");
    const platform::FileTurn turn(video);
    // Opened once: what is read and copied is the very file then replaced.
    std::optional<platform::HeldFile> file;
    try {
        file.emplace(video);
    } catch (const platform::FileError& e) {
        throw CommandError(std::string("Write failed: ") + e.what());
    }

    cs2::VideoSettings settings = cs2::fresh_video_settings();
    std::optional<std::string> old;
    if (file->exists()) {
        old = read_existing_file(*file);
        settings = cs2::parse_video_settings(*old);
    }
    cs2::merge_video_config(settings, config);
    const std::string rendered = cs2::render_video_settings(settings);

    // The copy is whole before the file is replaced; without it the file
    // stays, as the copy would be the player's only one.
    try {
        platform::check_readable_size(rendered.size());
        if (old) platform::write_file(video + ".bak", *old, platform::copy_of(*file));
        file->replace(rendered);
    } catch (const platform::FileError& e) {
        throw CommandError(std::string("Write failed: ") + e.what());
    }
    return json::to_text(text::to_utf8_lossy(video));
}

}  // namespace vh::commands
