#pragma once
// The program's own folders: the data folder <root>/Brenlow and its
// subfolders (backups, sessions, rollback files). The root ($APPDATA or $HOME)
// may be a link, as a player's home can be; the folders below it are opened
// without following links, so a link planted there cannot send the program's
// reads, writes or deletes anywhere else.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh::platform {

class DataFolder {
public:
    // <root>/Brenlow/<subfolder> (the data folder itself for an empty
    // subfolder); nullopt when a folder on the way does not exist. Throws FileError: ELOOP for a link, ENOTDIR for
    // another entry.
    static std::optional<DataFolder> open(const std::string& root, std::string_view subfolder);

    // The same, creating every missing folder (the root's too); each new
    // folder is synced into its parent. Throws FileError.
    //
    // Both first finish the placements of new files that a killed writer
    // left unfinished in the subfolder, so no claim of a name is ever listed
    // or read as a file.
    static DataFolder create(const std::string& root, std::string_view subfolder);

    // The folder at `folder` itself, links on the way followed, for tools and
    // tests that keep the program's files in a folder of their own; nullopt
    // when it cannot be opened as a folder.
    static std::optional<DataFolder> at(const std::string& folder);

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&& other) noexcept;
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    // The folder's path, and that of an entry in it, for answers to the page.
    const std::string& path() const { return path_; }
    std::string path_of(std::string_view name) const;

    // Whether `folder` (links followed) is this folder.
    bool is(const std::string& folder) const;

    // The names of its entries ("." and ".." left out), read through the
    // folder opened. Throws FileError.
    std::vector<std::string> entry_names() const;

    // Removes the file `name` (a link there as a link); one that is gone
    // already counts as removed. Throws FileError.
    void remove(std::string_view name) const;

    // The open folder, for the file functions that take a folder and a name.
    int fd() const { return fd_; }

private:
    DataFolder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    static std::optional<DataFolder> open_chain(const std::string& root, std::string_view subfolder, bool create);
    std::optional<DataFolder> child(std::string_view name, bool create) const;

    int fd_;
    std::string path_;
};

}  // namespace vh::platform
