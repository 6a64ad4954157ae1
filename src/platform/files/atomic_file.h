#pragma once
// The one way the program writes a file it makes or replaces: workbooks, settings, snapshots,
// printouts and transcripts. The content goes to a temporary file beside the target, is
// flushed to the disk and then takes the target's place in one rename, so a failed or
// interrupted write never leaves a half-written file or loses the previous one.
//
// - A target that is a symbolic link is written through it: the file it points at is replaced
//   and the link stays.
// - A replaced file keeps its permissions (and its owner and group where the process may set
//   them); a new one gets the access asked for.
// - Temporaries are named ".<target name>.<process id>-<random>.tmp"; the next write of the
//   same target removes those whose process no longer runs (a save that was killed).
// - A write beyond the process's file-size limit fails as an error (SIGXFSZ is ignored) and
//   its temporary is removed.
// - A file name holding a NUL character is refused.
// - A device or a pipe (/dev/stdout) is written as it is, without a temporary.

#include <filesystem>
#include <string>
#include <string_view>

namespace files {

/// Who may read a file the program creates.
enum class FileAccess {
    OwnerOnly,  ///< mode 0600, whatever the file had before (settings, printouts: they hold secrets)
    Shared,     ///< mode 0666 less the process's umask for a new file; a replaced one keeps its mode
};

/// What to do when the target already exists.
enum class ExistingFile {
    Replace,  ///< the new content takes its place in one rename
    Keep,     ///< leave it alone and report `false` (another process made it first)
};

/// A file being written: a temporary until `commit`, removed if never committed.
class AtomicFile {
public:
    /// Starts writing `target`; FileError naming it when the temporary cannot be made.
    AtomicFile(const std::filesystem::path& target, FileAccess access, ExistingFile existing = ExistingFile::Replace);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// Appends `bytes`, written through to the temporary at once; FileError naming the target.
    void write(std::string_view bytes);
    /// Flushes the content to the disk and puts it in place. Returns false only when `existing`
    /// is Keep and the target already existed; any failure throws FileError and leaves the
    /// target as it was.
    bool commit();

    /// The file that the content goes to (the target, its links followed).
    const std::filesystem::path& destination() const noexcept { return destination_; }

private:
    std::filesystem::path target_;
    std::filesystem::path destination_;
    std::filesystem::path temporary_;
    FileAccess access_;
    ExistingFile existing_;
    int fd_ = -1;
    bool direct_ = false;  // a device or a pipe, written as it is
    bool done_ = false;
};

/// Writes `content` to `path` through an AtomicFile.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content, FileAccess access,
                         ExistingFile existing = ExistingFile::Replace);

/// Makes `folder` and the folders on its way that are missing, each with `mode`; folders that
/// exist are left as they are. FileError naming the folder that cannot be made.
void makeFolders(const std::filesystem::path& folder, unsigned mode);

} // namespace files
