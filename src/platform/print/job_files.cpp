#include "platform/print/job_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/vb/date_time.h"
#include "platform/print/print_error.h"
#include "platform/vb/utf8.h"

namespace print {

namespace {

bool keptInFileName(char32_t c) {
    if (c >= 0xA0)
        return c != 0xFEFF && !(c >= 0x2000 && c <= 0x206F); // no invisible spaces or marks
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'_' ||
           c == U'-' || c == U'.';
}

/// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    /// Closes now, reporting whether the last writes reached the file.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

void writeAll(int fd, const std::string& bytes, const std::filesystem::path& path) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            printFailed(path.string() + ": " + std::strerror(errno));
        done += static_cast<size_t>(n);
    }
}

} // namespace

std::string safeFileStem(const std::string& sheetName) {
    std::u32string out;
    for (char32_t c : vb::toCodePoints(sheetName))
        out += keptInFileName(c) ? c : U'_';
    if (out.empty())
        return "sheet";
    if (out.front() == U'.')
        out.front() = U'_';
    return vb::fromCodePoints(out);
}

std::string jobStem(const std::string& sheetName, vb::Date when) {
    const vb::DateParts p = vb::dateParts(when);
    char moment[32];
    std::snprintf(moment, sizeof moment, "-%04d%02d%02d-%02d%02d%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return safeFileStem(sheetName) + moment;
}

std::filesystem::path writeNewFile(const std::filesystem::path& folder, const std::string& stem,
                                   const std::string& extension, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        printFailed(folder.string() + ": " + ec.message());
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? stem + extension : stem + "-" + std::to_string(n) + extension;
        const std::filesystem::path path = folder / name;
        FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (fd.get() < 0) {
            if (errno == EEXIST)
                continue;
            printFailed(path.string() + ": " + std::strerror(errno));
        }
        // A job that could not be written whole leaves no half file behind.
        try {
            writeAll(fd.get(), bytes, path);
            if (!fd.close())
                printFailed(path.string() + ": " + std::strerror(errno));
        } catch (...) {
            ::unlink(path.c_str());
            throw;
        }
        return path;
    }
}

} // namespace print
