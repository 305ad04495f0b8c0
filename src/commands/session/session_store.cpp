#include "commands/session/session_store.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "lib/command.hpp"
#include "platform/files.hpp"
#include "text/utf8.hpp"

namespace vh::session {

namespace {

std::string session_path(const std::string& folder, const std::string& id) {
    return platform::join_path(folder, id + ".json");
}

// The text after the last dot; a name whose only dot leads it has none.
bool has_json_extension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot != 0 && name.substr(dot + 1) == "json";
}

}  // namespace

platform::Lookup sessions_dir() {
    platform::Lookup base = platform::app_data_dir();
    if (!base.ok()) return base;
    return {platform::join_path(base.value, "sessions"), ""};
}

bool is_safe_session_id(const std::string& id) {
    if (id.empty() || id == "." || id == "..") return false;
    return id.find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos;
}

std::optional<std::string> save_session(const SessionData& data) {
    platform::Lookup folder = sessions_dir();
    if (!folder.ok()) return folder.error;
    std::error_code ec;
    std::filesystem::create_directories(folder.value, ec);
    if (ec) return platform::os_error_text(ec.value());
    try {
        platform::write_file(session_path(folder.value, data.info.id), json::to_pretty(data));
    } catch (const platform::FileError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

SessionData parse_session_text(std::string_view text) { return json::from_stored_text<SessionData>(text); }

std::vector<SessionInfo> list_sessions_in(const std::string& folder) {
    std::vector<SessionInfo> out;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return out;
    while (const dirent* entry = ::readdir(dir)) {
        if (!has_json_extension(entry->d_name)) continue;
        try {
            std::string bytes = platform::read_file(platform::join_path(folder, entry->d_name));
            if (!text::is_valid_utf8(bytes)) continue;
            out.push_back(std::move(parse_session_text(bytes).info));
        } catch (const platform::FileError&) {
        } catch (const json::ParseError&) {
        }
    }
    ::closedir(dir);
    std::stable_sort(out.begin(), out.end(),
                     [](const SessionInfo& a, const SessionInfo& b) { return a.started_at > b.started_at; });
    return out;
}

SessionData load_session_file(const std::string& folder, const std::string& id) {
    if (!is_safe_session_id(id)) throw CommandError(platform::os_error_text(ENOENT));
    std::string bytes;
    try {
        bytes = platform::read_file(session_path(folder, id));
    } catch (const platform::FileError& e) {
        throw CommandError(e.what());
    }
    if (!text::is_valid_utf8(bytes)) throw CommandError("stream did not contain valid UTF-8");
    try {
        return parse_session_text(bytes);
    } catch (const json::ParseError& e) {
        throw CommandError(e.what());
    }
}

void delete_session_file(const std::string& folder, const std::string& id) {
    if (!is_safe_session_id(id)) return;
    const std::string path = session_path(folder, id);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return;
    if (::unlink(path.c_str()) != 0) throw CommandError(platform::os_error_text(errno));
}

}  // namespace vh::session
