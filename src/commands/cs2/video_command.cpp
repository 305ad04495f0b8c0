// Merges video settings into the Steam profile's cs2_video.txt, keeping a copy
// of the previous file in cs2_video.txt.bak.
#include <optional>
#include <string>

#include "commands/cs2/game_file_write.hpp"
#include "commands/cs2/video_settings.hpp"
#include "commands/file_errors.hpp"
#include "lib/command_handlers.hpp"
#include "platform/files/files.hpp"
#include "text/utf8.hpp"

namespace vh::commands {
namespace {

// The bytes of an existing file, checked to be UTF-8 text. A file that cannot
// be read stops the call: rewriting it from an empty list would drop every
// setting the player had.
std::string read_existing_file(const platform::HeldFile& video) {
    std::string bytes = or_command_error("Cannot read cs2_video.txt: ", [&] { return video.read(); });
    if (!text::is_valid_utf8(bytes))
        throw CommandError("Cannot read cs2_video.txt: stream did not contain valid UTF-8");
    return bytes;
}

}  // namespace

// The old file is read and checked before its copy is refreshed, and the copy
// holds exactly the bytes that were read.
std::string write_video_config(CommandContext& ctx) {
    auto folder = ctx.args.required<std::string>("userdataCfgPath");
    auto config = ctx.args.required<cs2::VideoConfigInput>("config");
    const cs2::GameFile file{folder, "cs2_video.txt", "Cannot create dir: ", "", "Write failed: "};
    std::optional<std::string> old;
    cs2::replace_game_file(
        file,
        [&](const platform::HeldFile& held) {
            cs2::VideoSettings settings = cs2::fresh_video_settings();
            if (held.exists()) {
                old = read_existing_file(held);
                settings = cs2::parse_video_settings(*old);
            }
            cs2::merge_video_config(settings, config);
            return std::optional(cs2::render_video_settings(settings));
        },
        [&](const platform::HeldFile& held) {
            if (old) platform::write_file(file.path() + ".bak", *old, platform::copy_of(held));
        });
    return json::to_text(text::to_utf8_lossy(file.path()));
}

}  // namespace vh::commands
