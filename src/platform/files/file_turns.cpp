#include "platform/files/file_turns.hpp"

#include <filesystem>
#include <map>
#include <memory>

#include "platform/files/files.hpp"

namespace vh::platform {
namespace {

std::mutex& turn_for(const std::string& key) {
    // Mutexes are kept for the life of the process: there is one per file the
    // program writes, a handful in practice.
    static std::mutex registry_mutex;
    static std::map<std::string, std::unique_ptr<std::mutex>> turns;
    std::lock_guard lock(registry_mutex);
    std::unique_ptr<std::mutex>& turn = turns[key];
    if (!turn) turn = std::make_unique<std::mutex>();
    return *turn;
}

}  // namespace

std::string file_turn_key(const std::string& path) {
    namespace fs = std::filesystem;
    // A path the system would cut names nothing: it is its own key, looked up nowhere.
    if (holds_nul(path)) return path;
    const fs::path given = fs::path(path).lexically_normal();
    fs::path folder = given.parent_path();
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) resolved = fs::absolute(folder, ec).lexically_normal();
    return (resolved / given.filename()).string();
}

FileTurn::FileTurn(const std::string& path) : lock_(turn_for(file_turn_key(path))) {}

}  // namespace vh::platform
