/*
 * Creates a uniquely named folder, offers helpers to write, read and list files, and removes the
 * folder with all its contents in the destructor.
 */
#include "support/temp_dir.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vh::test {

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::filesystem::path& base) {
    // mkdtemp replaces the six X in place, so it needs a writable string, which afterwards holds
    // the real name.
    std::string pattern = (base / "varnholt-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir TempDir::in_memory() {
    const std::filesystem::path shm = "/dev/shm";
    // The error_code overload gives false for a missing folder where the other would throw.
    std::error_code ec;
    return TempDir(std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path());
}

TempDir::~TempDir() {
    // Errors are dropped, since a destructor must not throw.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::write(std::string_view relative, std::string_view content) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the content is in the file
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string read_all(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vh::test
