// Merges video settings into the Steam profile's cs2_video.txt, keeping a copy
// of the previous file in cs2_video.txt.bak.
#include <filesystem>
#include <string>

#include "commands/cs2/video_settings.hpp"
#include "lib/command_handlers.hpp"
#include "platform/env.hpp"
#include "platform/file_status.hpp"
#include "platform/file_turns.hpp"
#include "platform/files.hpp"
#include "text/utf8.hpp"

namespace vh::commands {
namespace {

// The bytes of an existing file, checked to be UTF-8 text. A file that cannot
// be read stops the call: rewriting it from an empty list would drop every
// setting the player had.
std::string read_existing_file(const std::string& video) {
    std::string bytes;
    try {
        bytes = platform::read_file(video);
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
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) throw CommandError("Cannot create dir: " + platform::os_error_text(ec.value()));
    }
    std::string video = platform::join_path(folder, "cs2_video.txt");
    const platform::FileTurn turn(video);
    std::string file;
    try {
        file = platform::players_target(video);
    } catch (const platform::FileError& e) {
        throw CommandError(std::string("Write failed: ") + e.what());
    }

    cs2::VideoSettings settings = cs2::fresh_video_settings();
    if (platform::path_exists(file)) {
        const std::string old = read_existing_file(file);
        settings = cs2::parse_video_settings(old);
        try {
            platform::write_file(video + ".bak", old, platform::copy_of(file));
        } catch (const platform::FileError&) {
            // Without a fresh copy the write still goes on.
        }
    }

    cs2::merge_video_config(settings, config);
    try {
        platform::write_file(file, cs2::render_video_settings(settings));
    } catch (const platform::FileError& e) {
        throw CommandError(std::string("Write failed: ") + e.what());
    }
    return json::to_text(text::to_utf8_lossy(video));
}

}  // namespace vh::commands
