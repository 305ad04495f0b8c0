#include "platform/files/file_turns.hpp"

#include <fcntl.h>

#include <filesystem>
#include <map>

#include "platform/files/data_folder.hpp"
#include "platform/files/files.hpp"
#include "platform/files/linux/file_walk.hpp"
#include "platform/files/linux/folder_lock.hpp"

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

// The lock of the folder that holds `path`, its links judged as the writers
// judge them; none when the folder cannot be reached.
std::unique_ptr<FolderLock> lock_of_folder_of(const std::string& path) {
    try {
        const WalkedEntry entry = walk_entry(AT_FDCWD, path);
        return std::make_unique<FolderLock>(entry.folder.get());
    } catch (const FileError&) {
        return nullptr;
    }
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

FileTurn::FileTurn(const std::string& path) : lock_(turn_for(file_turn_key(path))) {
    if (!holds_nul(path)) folder_lock_ = lock_of_folder_of(path);
}

FileTurn::FileTurn(const DataFolder& folder, std::string_view name)
    : lock_(turn_for(file_turn_key(folder.path_of(name)))), folder_lock_(std::make_unique<FolderLock>(folder.fd())) {}

// The folder's lock is released first (members end in reverse order), so the
// next thread of this process takes both in the same order.
FileTurn::~FileTurn() = default;

FolderTurn::FolderTurn(const DataFolder& folder) : lock_(std::make_unique<FolderLock>(folder.fd())) {}

FolderTurn::~FolderTurn() = default;
FolderTurn::FolderTurn(FolderTurn&&) noexcept = default;
FolderTurn& FolderTurn::operator=(FolderTurn&&) noexcept = default;

FileTurn::FileTurn(FileTurn&&) noexcept = default;
FileTurn& FileTurn::operator=(FileTurn&&) noexcept = default;

}  // namespace vh::platform
