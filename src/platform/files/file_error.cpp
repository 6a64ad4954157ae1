/*
 * Gives file errors a system error number beside their text, and makes paths printable.
 */
#include "platform/files/file_error.h"

namespace files {

FileError::FileError(const std::string& message, int code) : std::runtime_error(message), code_(code) {}

std::string shownPath(const std::string& path) {
    std::string shown;
    for (char c : path) {
        // A raw NUL would end the message early for readers of `what()`.
        if (c == '\0') shown += "\\0";
        else shown += c;
    }
    return shown;
}

} // namespace files
