/*
 * Reads whole files under a size cap and words the errors for it. The name is checked before the
 * file is opened, and the size is counted from the bytes that arrive, so pipes and devices are
 * capped too.
 */
#include "platform/files/read_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/files/file_error.h"

namespace files {

std::string sizeText(std::size_t bytes) {
    // A unit is used only when it divides exactly: 2048 gives "2 KB", but 1536 stays "1536 bytes".
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

// The search runs over the full string, since `c_str()` would show the system only the part before
// the NUL.
void checkPathName(const std::filesystem::path& path, std::string_view action) {
    if (path.native().find('\0') != std::string::npos)
        throw FileError("cannot " + std::string(action) + " " + shownPath(path.native()) +
                        ": a file name cannot hold a NUL character");
}

std::string readWholeFile(const std::filesystem::path& path, std::size_t limit, std::string_view what) {
    checkPathName(path, "read");
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError("cannot read " + path.string() + ": " + std::strerror(errno));
    std::string content;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first because `close` may overwrite `errno`.
            int err = errno;
            ::close(fd);
            throw FileError("cannot read " + path.string() + ": " + std::strerror(err));
        }
        if (n == 0) break;
        // Tested before appending, so `content` never outgrows `limit`; a file of exactly `limit`
        // bytes passes.
        if (content.size() + static_cast<std::size_t>(n) > limit) {
            ::close(fd);
            throw FileError("cannot read " + path.string() + ": it is larger than the " + sizeText(limit) + " " +
                            std::string(what) + " may have");
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

} // namespace files
