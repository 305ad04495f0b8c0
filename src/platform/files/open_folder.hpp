#pragma once
// A folder held by its descriptor: what is listed and removed in it is what
// was opened, whatever is swapped in at its path meanwhile, and no link met
// below it is ever followed.

#include <optional>
#include <string>
#include <vector>

namespace vh::platform {

class OpenFolder {
public:
    // The folder at `path`, links followed (a player's base folder may lie
    // behind one); nullopt when it cannot be opened as a folder.
    static std::optional<OpenFolder> open(const std::string& path);

    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    OpenFolder(const OpenFolder&) = delete;
    ~OpenFolder();

    // The subfolder `name`, never through a link. Throws FileError: ENOENT
    // when missing, ELOOP for a link, ENOTDIR for another entry.
    OpenFolder child(const std::string& name) const;

    // The names of the entries ("." and ".." left out). Throws FileError.
    std::vector<std::string> entry_names() const;

    // Removes the entry `name`, a folder with everything below it; a link is
    // removed as a link. False when anything could not be removed.
    bool remove_entry(const std::string& name) const;

private:
    explicit OpenFolder(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace vh::platform
