#include "commands/session/session_store.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <cerrno>
#include <thread>

#include "commands/session/session_scan.hpp"
#include "commands/file_errors.hpp"
#include "lib/command.hpp"
#include "platform/env.hpp"
#include "platform/files/file_copy.hpp"
#include "platform/files/files.hpp"
#include "platform/processors.hpp"
#include "text/utf8.hpp"

namespace vh::session {

namespace {

constexpr std::string_view sessions_folder_name = "sessions";
constexpr platform::ReadLimits session_file{max_session_bytes, false};

std::string session_file_name(const std::string& id) { return id + ".json"; }

// The text after the last dot; a name whose only dot leads it has none.
bool has_json_extension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot != 0 && name.substr(dot + 1) == "json";
}

// The summary of one file, or nothing when it cannot be read or is no session.
// The file streams through `buffer` to the quick reading; what that does not
// take is read whole by the full reader. Text that is not UTF-8 is refused by
// both.
std::optional<SessionInfo> read_session_info(const platform::DataFolder& folder, const std::string& name,
                                             std::span<char> buffer) {
    try {
        {
            platform::FileReader file(folder, name, session_file);
            if (std::optional<SessionInfo> info =
                    scan_session_info(buffer, [&](std::span<char> into) { return file.read(into); }))
                return info;
        }
        return parse_session_text(platform::read_file(folder, name, session_file)).info;
    } catch (const platform::FileError&) {
    } catch (const json::ParseError&) {
    }
    return std::nullopt;
}

}  // namespace

std::optional<platform::DataFolder> open_sessions_dir() {
    const platform::Lookup root = platform::data_root();
    if (!root.ok()) throw CommandError(root.error);
    return or_command_error("", [&] { return platform::DataFolder::open(root.value, sessions_folder_name); });
}

bool is_safe_session_id(const std::string& id) {
    if (id.empty() || id == "." || id == "..") return false;
    return id.find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos;
}

std::optional<std::string> save_session(SessionData& data) {
    const platform::Lookup root = platform::data_root();
    if (!root.ok()) return root.error;
    std::optional<platform::DataFolder> folder;
    try {
        folder.emplace(platform::DataFolder::create(root.value, sessions_folder_name));
    } catch (const platform::FileError& e) {
        return std::string(e.what());
    }

    // "session_" + milliseconds: a clash moves on to the next free millisecond.
    // Any other id is kept and never replaces a file.
    constexpr std::string_view prefix = "session_";
    std::uint64_t ms = 0;
    const std::string& id = data.info.id;
    const bool numbered =
        id.starts_with(prefix) && id.size() > prefix.size() &&
        std::from_chars(id.data() + prefix.size(), id.data() + id.size(), ms).ptr == id.data() + id.size();
    auto readable_text = [&] {
        std::string text = json::to_pretty(data);
        if (text.size() > max_session_bytes) throw platform::FileError(EFBIG, platform::os_error_text(EFBIG));
        return text;
    };
    try {
        if (!numbered) {
            if (!platform::write_new_file(*folder, session_file_name(id), readable_text()))
                return platform::os_error_text(EEXIST);
            return std::nullopt;
        }
        for (;; ++ms) {
            data.info.id = std::string(prefix) + std::to_string(ms);
            if (platform::write_new_file(*folder, session_file_name(data.info.id), readable_text())) break;
        }
    } catch (const platform::FileError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

std::size_t stored_frame_bytes(const SessionFrame& frame) {
    const std::string alone = json::to_pretty(frame);
    // In the file each of its lines is indented two levels deeper, and a
    // comma and a line break part it from the next frame.
    const std::size_t lines = std::size_t(std::count(alone.begin(), alone.end(), '\n')) + 1;
    return alone.size() + 4 * lines + 2;
}

SessionData parse_session_text(std::string_view text) { return json::from_stored_text<SessionData>(text); }

std::vector<SessionInfo> list_sessions_in(const platform::DataFolder& folder) {
    std::vector<std::string> names;
    try {
        for (std::string& name : folder.entry_names())
            if (has_json_extension(name)) names.push_back(std::move(name));
    } catch (const platform::FileError&) {
        return {};
    }

    // Every file is read and checked in full, so the work is spread over a few
    // threads; the answer keeps the listing order before the sort.
    std::vector<std::optional<SessionInfo>> found(names.size());
    std::atomic<std::size_t> next{0};
    std::mutex failure_mutex;
    std::exception_ptr failure;
    auto work = [&] {
        try {
            // Reused for every file of this thread, so it stays in the cache.
            const std::unique_ptr<char[]> buffer(new char[session_scan_buffer_bytes]);
            for (std::size_t i = next++; i < names.size(); i = next++)
                found[i] = read_session_info(folder, names[i], {buffer.get(), session_scan_buffer_bytes});
        } catch (...) {
            std::lock_guard lock(failure_mutex);
            if (!failure) failure = std::current_exception();
            next = names.size();
        }
    };
    const std::size_t helpers = session_reading_threads() - 1;
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < std::min(helpers, names.size()); ++t) threads.emplace_back(work);
    work();
    threads.clear();
    if (failure) std::rethrow_exception(failure);

    std::vector<SessionInfo> out;
    for (std::optional<SessionInfo>& info : found)
        if (info) out.push_back(std::move(*info));
    std::stable_sort(out.begin(), out.end(),
                     [](const SessionInfo& a, const SessionInfo& b) { return a.started_at > b.started_at; });
    return out;
}

unsigned session_reading_threads() { return std::min(platform::usable_processors(), 8u); }

SessionData load_session_file(const platform::DataFolder& folder, const std::string& id) {
    if (!is_safe_session_id(id)) throw CommandError(platform::os_error_text(ENOENT));
    std::string bytes =
        or_command_error("", [&] { return platform::read_file(folder, session_file_name(id), session_file); });
    if (!text::is_valid_utf8(bytes)) throw CommandError("stream did not contain valid UTF-8");
    try {
        return parse_session_text(bytes);
    } catch (const json::ParseError& e) {
        throw CommandError(e.what());
    }
}

void delete_session_file(const platform::DataFolder& folder, const std::string& id) {
    if (!is_safe_session_id(id)) return;
    or_command_error("", [&] { folder.remove(session_file_name(id)); });
}

}  // namespace vh::session
