#pragma once
// Whole-file reads with a size limit: a file, a device or a pipe that gives more than the limit
// is refused once the limit is passed, without reading the rest.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace files {

/// The whole content of `path`. FileError naming the file when it cannot be read, or when it
/// has more than `limit` bytes ("… is larger than the 64 MB a workbook document may have";
/// `what` names the kind of file).
std::string readWholeFile(const std::filesystem::path& path, std::size_t limit, std::string_view what);

/// "64 MB", "512 KB", "100 bytes": a limit as a person reads it.
std::string sizeText(std::size_t bytes);

/// FileError unless `path` holds no NUL character (a name the system would cut short there).
void checkPathName(const std::filesystem::path& path, std::string_view action);

} // namespace files
