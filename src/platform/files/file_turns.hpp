#pragma once
// One writer at a time per file, in this process and in every other copy of
// the program: a command that reads, copies and rewrites a file holds that
// file's turn for the whole sequence, so a concurrent call never copies or
// reads a file another call is replacing, and no change is made to a version
// another call has since replaced.
//
// Across processes the turn is the lock of the file's folder (see
// linux/folder_lock.hpp): files of one folder take turns together.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace vh::platform {

class DataFolder;
class FolderLock;

class FileTurn {
public:
    // Waits for the turn of `path`. Different spellings of one file (a
    // trailing separator, "..", a linked folder) share one turn. A folder
    // that cannot be opened gets no lock across processes: the write that
    // follows fails there too.
    explicit FileTurn(const std::string& path);
    // The turn of the file `name` in the program's own folder `folder`.
    // Throws FileError when the folder cannot be locked.
    FileTurn(const DataFolder& folder, std::string_view name);
    ~FileTurn();
    FileTurn(FileTurn&&) noexcept;
    FileTurn& operator=(FileTurn&&) noexcept;

private:
    std::unique_lock<std::mutex> lock_;
    std::unique_ptr<FolderLock> folder_lock_;
};

// The turn of a whole folder of the program's own, honoured by the threads of
// this process and by every other copy: what lists a folder and then adds or
// removes files by what it found holds it throughout. The thread holding it
// may take it again, and may take the turn of a file in it. Throws FileError.
class FolderTurn {
public:
    explicit FolderTurn(const DataFolder& folder);
    ~FolderTurn();
    FolderTurn(FolderTurn&&) noexcept;
    FolderTurn& operator=(FolderTurn&&) noexcept;

private:
    std::unique_ptr<FolderLock> lock_;
};

// The key FileTurn uses for `path`: its folder resolved, then its name.
std::string file_turn_key(const std::string& path);

}  // namespace vh::platform
