#pragma once
// Whole-file reads and writes with the system's error texts.

#include <optional>
#include <stdexcept>
#include <string>

namespace vh::platform {

// "<strerror text> (os error N)".
std::string os_error_text(int code);

class FileError : public std::runtime_error {
public:
    FileError(int code, std::string message) : std::runtime_error(std::move(message)), code(code) {}
    int code;
};

// The file's bytes; throws FileError with os_error_text.
std::string read_file(const std::string& path);

// A game or Steam text file: nullopt when missing, unreadable or not valid UTF-8.
std::optional<std::string> read_text_file(const std::string& path);

// Writes the whole file (created or truncated); throws FileError.
void write_file(const std::string& path, std::string_view bytes);

// Creates the file only when no file of that name exists, then writes it whole.
// False when the name is taken; throws FileError for any other failure.
bool write_new_file(const std::string& path, std::string_view bytes);

}  // namespace vh::platform
