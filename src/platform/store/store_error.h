#pragma once
// Errors of the document and settings files: a file that cannot be read or written, and a
// document whose content is wrong, named with its place.

#include <string>

#include "platform/files/file_error.h"

namespace store {

/// A file could not be read or written; the text names the file and the reason. The same
/// error the program's file reading and writing raise.
using StoreError = files::FileError;

/// A document that does not match its format: `place` is a JSON path such as
/// `$.sheets[1].name` (or a line and column for text that is not JSON at all) and `problem`
/// says what was expected there. Neither ever quotes a password or a hash.
class FormatError : public StoreError {
public:
    FormatError(std::string place, std::string problem);
    /// The same fault, said of the file `file` (its text starts with the file's name).
    FormatError(const std::string& file, const FormatError& fault);

    const std::string& file() const noexcept { return file_; }
    const std::string& place() const noexcept { return place_; }
    const std::string& problem() const noexcept { return problem_; }

private:
    std::string file_;
    std::string place_;
    std::string problem_;
};

} // namespace store
