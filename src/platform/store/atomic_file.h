#pragma once
// Whole-file reads and writes. A write goes to a temporary file in the same folder, is
// flushed to the disk and then renamed over the target, so that a failed save never leaves a
// half-written file or loses the previous one.

#include <filesystem>
#include <string>
#include <string_view>

namespace store {

/// Who may read a file the store creates.
enum class FileAccess {
    OwnerOnly,  ///< mode 0600 from the moment the file exists (settings: they hold secrets)
    Shared,     ///< mode 0666 less the process's umask (workbook documents)
};

/// What to do when the target already exists.
enum class ExistingFile {
    Replace,  ///< the new content takes its place in one rename
    Keep,     ///< leave it alone and report `false` (another process made it first)
};

/// The whole content of `path`; StoreError naming the file and the reason when it cannot be read.
std::string readWholeFile(const std::filesystem::path& path);

/// Writes `content` to `path` atomically. Returns false only when `existing` is Keep and the
/// file already existed; any failure throws StoreError and leaves `path` as it was.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content, FileAccess access,
                         ExistingFile existing = ExistingFile::Replace);

} // namespace store
