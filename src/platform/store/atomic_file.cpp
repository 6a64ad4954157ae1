/*
 * Reads a file whole into memory, and creates or replaces one in a single step at the end of the
 * write. That write has a fixed order: a temporary file under a random name in the target's
 * folder, all the bytes, fsync, close, then a link or a rename, and last a sync of the folder.
 * Until a rename succeeds, the TemporaryFile object removes the temporary name on every way out,
 * thrown errors included.
 */
#include "platform/store/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include "platform/store/store_error.h"

namespace store {

namespace {

std::string reason(int err) { return std::strerror(err); }

// Takes the error number as an argument, so that a caller can save errno before a clean-up call
// overwrites it, as readWholeFile does.
[[noreturn]] void failOn(const std::filesystem::path& path, const std::string& what, int err) {
    throw StoreError("cannot " + what + " " + path.string() + ": " + reason(err));
}

// Closes the descriptor and removes the temporary file unless the write got all the way.
class TemporaryFile {
public:
    TemporaryFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!kept_) ::unlink(path_.c_str());
    }

    int fd() const { return fd_; }
    const std::filesystem::path& path() const { return path_; }
    /// Closes the file, reporting a failure of the close itself (a late write error).
    int close() {
        int rc = ::close(fd_);
        // Marked as closed even when the close failed: the destructor must not close this number
        // again, since it may belong to another file by then.
        fd_ = -1;
        return rc;
    }
    void keep() { kept_ = true; }

private:
    int fd_;
    std::filesystem::path path_;
    bool kept_ = false;
};

std::string randomSuffix() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    if (sodium_init() < 0) throw StoreError("cannot start the random number source");
    std::string s;
    // The array's size counts its terminating zero, so the index runs from 0 to 35 over the 36
    // characters.
    for (int i = 0; i < 10; ++i) s += letters[randombytes_uniform(sizeof letters - 1)];
    return s;
}

TemporaryFile createTemporary(const std::filesystem::path& target, FileAccess access) {
    std::filesystem::path folder = target.parent_path();
    // A bare file name has an empty parent. The temporary file must share the target's file
    // system, because neither link nor rename works across two.
    if (folder.empty()) folder = ".";
    mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::filesystem::path temp = folder / ("." + target.filename().string() + "." + randomSuffix() + ".tmp");
        // O_EXCL makes the open fail when the name exists, instead of writing into another save's
        // file. Such a clash draws a new suffix; any other error ends the save.
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // Built directly in the caller's variable. The class cannot be copied or moved, so just
        // one destructor closes the descriptor and removes the file.
        if (fd >= 0) return TemporaryFile(fd, temp);
        if (errno != EEXIST) failOn(target, "write a temporary file for", errno);
    }
    throw StoreError("cannot write a temporary file for " + target.string() + ": too many name clashes");
}

void writeAll(const TemporaryFile& file, std::string_view content, const std::filesystem::path& target) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(file.fd(), p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            failOn(target, "write", errno);
        }
        // A write may take fewer bytes than asked; the loop goes on from where it stopped.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

// A rename is only durable once the folder's entry is on the disk too; a folder that cannot be
// opened or synced (some file systems) does not undo a save that already happened.
void syncFolder(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string readWholeFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) failOn(path, "read", errno);
    std::string content;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            failOn(path, "read", err);
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view content, FileAccess access,
                         ExistingFile existing) {
    TemporaryFile temp = createTemporary(path, access);
    writeAll(temp, content, path);
    // The bytes must be on the disk before the target's name leads to them, or a crash could leave
    // that name on an incomplete file.
    if (::fsync(temp.fd()) != 0) failOn(path, "write", errno);
    if (temp.close() != 0) failOn(path, "write", errno);
    if (existing == ExistingFile::Keep) {
        // A hard link fails when the name is taken, where a rename would silently replace it.
        if (::link(temp.path().c_str(), path.c_str()) != 0) {
            if (errno == EEXIST) return false;
            failOn(path, "create", errno);
        }
    } else {
        if (::rename(temp.path().c_str(), path.c_str()) != 0) failOn(path, "replace", errno);
        // The rename used up the temporary name, so nothing is left to remove. After a link the
        // file has two names, and the destructor drops the temporary one.
        temp.keep();
    }
    syncFolder(path);
    return true;
}

} // namespace store
