#pragma once
// A file that could not be read or written: the text names the file and the reason.

#include <stdexcept>
#include <string>

namespace files {

class FileError : public std::runtime_error {
public:
    /// `code` is the system's error number (errno) behind the failure, 0 when there is none.
    explicit FileError(const std::string& message, int code = 0);
    int code() const noexcept { return code_; }

private:
    int code_;
};

/// The path as a message shows it: a NUL character, which no file name can hold, as "\0".
std::string shownPath(const std::string& path);

} // namespace files
