/*
 * Keeps open text files in one process-wide table keyed by file number, and maps system failures
 * to the runtime's error numbers. Open checks the number and the path, then stores either a C
 * input stream or an atomic output file; PrintLine, LineInput and Eof find it again through
 * openFile. Close takes the entry out and puts an output file in place unless a write failed. The
 * folder and attribute functions do not touch the table: they convert the path with nativePath and
 * ask the system directly.
 */
#include "platform/vb/file_system.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/atomic_file.h"
#include "platform/files/file_error.h"
#include "platform/files/size_limits.h"
#include "platform/vb/error.h"

namespace vb {

namespace {

constexpr int32_t kMaxFileNumber = 511;

// Open fills exactly one of input and output, as mode says. The struct has no destructor for
// input, so whoever drops an entry must also call closeInput, or the stream leaks.
struct OpenFile {
    OpenMode mode = OpenMode::Input;
    std::FILE* input = nullptr;
    // Output and Append go to a temporary that takes the file's place on Close.
    std::unique_ptr<files::AtomicFile> output;
    // The error a write raised; such a file is never put in place, since lines are missing.
    Err failure = Err::None;
};

void closeInput(OpenFile& f) {
    if (f.input) std::fclose(f.input);
    f.input = nullptr;
}

// The runtime's file table; it lives as long as the process, as the runtime's does. Files left
// open are closed at exit, output files put in place when nothing went wrong with them.
struct FileTable {
    std::map<int32_t, OpenFile> open;
    ~FileTable() {
        for (auto& [number, f] : open) {
            closeInput(f);
            if (f.output && f.failure == Err::None) {
                try {
                    f.output->commit();
                } catch (const files::FileError&) {
                    // nothing is left to report to at exit; the previous file stays
                }
            }
        }
    }
};

std::map<int32_t, OpenFile>& files() {
    static FileTable table;
    return table.open;
}

// stat follows symbolic links, so a link to a folder counts as one; any failure, even a lack of
// access, counts as no folder.
bool isDirectory(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0;
}

std::string parentOf(const std::string& p) {
    size_t slash = p.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return p.substr(0, slash);
}

std::string nameOf(const std::string& p) {
    size_t slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// A NUL would cut the name short where the system reads it.
void checkName(const std::string& p) {
    // The length 7 is given because a string_view built from the literal alone would end before
    // the NUL and not look for it.
    if (p.empty() || p.find_first_of(std::string_view("<>\"|?*\0", 7)) != std::string::npos) raise(Err::BadFileName);
}

// The reference stays valid while other numbers are opened or closed, since map elements do not
// move, but not past the Close of this number.
OpenFile& openFile(int32_t fileNumber) {
    auto it = files().find(fileNumber);
    if (it == files().end()) raise(Err::BadFileName);
    return it->second;
}

[[noreturn]] void raiseForErrno(int error) {
    if (error == ENOENT || error == ENOTDIR) raise(Err::PathNotFound);
    raise(Err::PathFileAccess);
}

Err writeFailure(const files::FileError& e) {
    return e.code() == ENOSPC || e.code() == EDQUOT ? Err::DiskFull : Err::DeviceIO;
}

// Append starts from what the file holds, copied into the temporary.
void copyInto(files::AtomicFile& out, const std::string& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    std::ifstream in(p, std::ios::binary);
    if (!in) raise(Err::PathFileAccess);
    std::string chunk(std::size_t{64} << 10, '\0');
    // The last read usually comes up short and fails, yet gcount still tells how many bytes it
    // delivered; testing the stream alone would lose the end of the file.
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0)
        out.write(std::string_view(chunk.data(), static_cast<std::size_t>(in.gcount())));
    // Tells a read error from the normal end; without it a cut-off copy could replace the whole
    // file on Close.
    if (in.bad()) raise(Err::DeviceIO);
}

std::unique_ptr<files::AtomicFile> openForWriting(const std::string& p, OpenMode mode) {
    // The file is replaced by a rename, which a read-only file would not stop.
    if (exists(p) && ::access(p.c_str(), W_OK) != 0) raiseForErrno(errno);
    std::unique_ptr<files::AtomicFile> out;
    try {
        out = std::make_unique<files::AtomicFile>(p, files::FileAccess::Shared);
        if (mode == OpenMode::Append) copyInto(*out, p);
    } catch (const files::FileError& e) {
        if (e.code() == ENOSPC || e.code() == EDQUOT) raise(Err::DiskFull);
        raiseForErrno(e.code());
    }
    return out;
}

} // namespace

std::string nativePath(std::string_view path) {
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

// Only looks and reserves nothing: two calls without an Open between them give the same number.
int32_t FreeFile() {
    for (int32_t n = 1; n <= kMaxFileNumber; ++n)
        if (!files().count(n)) return n;
    raise(Err::TooManyFiles);
}

void Open(std::string_view path, OpenMode mode, int32_t fileNumber) {
    if (fileNumber < 1 || fileNumber > kMaxFileNumber) raise(Err::BadFileName);
    if (files().count(fileNumber)) raise(Err::FileAlreadyOpen);
    std::string p = nativePath(path);
    checkName(p);
    if (isDirectory(p)) raise(Err::PathFileAccess);
    if (!isDirectory(parentOf(p))) raise(Err::PathNotFound);
    OpenFile f;
    f.mode = mode;
    if (mode == OpenMode::Input) {
        // Tested before fopen because raiseForErrno would report a missing file as 76 instead of
        // 53.
        if (!exists(p)) raise(Err::FileNotFound);
        f.input = std::fopen(p.c_str(), "rb");
        if (!f.input) raiseForErrno(errno);
    } else {
        f.output = openForWriting(p, mode);
    }
    // The number is taken only once the file is open, so a failed Open leaves it free.
    files()[fileNumber] = std::move(f);
}

void PrintLine(int32_t fileNumber, std::string_view text) {
    OpenFile& f = openFile(fileNumber);
    if (f.mode == OpenMode::Input) raise(Err::BadFileMode);
    if (f.failure != Err::None) raise(f.failure);
    std::string line(text);
    line += "\r\n";
    try {
        f.output->write(line);
    } catch (const files::FileError& e) {
        // Remembered before raising, so that later writes fail alike and Close does not put the
        // incomplete file in place.
        f.failure = writeFailure(e);
        raise(f.failure);
    }
}

std::string LineInput(int32_t fileNumber) {
    OpenFile& f = openFile(fileNumber);
    if (f.mode != OpenMode::Input) raise(Err::BadFileMode);
    int c = std::fgetc(f.input);
    // Only an end met before the first byte is an error; a last line without a line end is
    // returned, and an empty line gives "".
    if (c == EOF) raise(Err::InputPastEnd);
    std::string line;
    while (c != EOF && c != '\n' && c != '\r') {
        // A file without line ends (a device such as /dev/zero) would otherwise fill the memory.
        if (line.size() == files::kMaxInputLineBytes) {
            // The byte goes back for the next call; the bytes gathered so far are dropped with the
            // exception.
            std::ungetc(c, f.input);
            raise(Err::OutOfMemory);
        }
        line += static_cast<char>(c);
        c = std::fgetc(f.input);
    }
    if (c == '\r') {
        int next = std::fgetc(f.input);
        if (next != '\n' && next != EOF) std::ungetc(next, f.input);
    }
    return line;
}

bool Eof(int32_t fileNumber) {
    OpenFile& f = openFile(fileNumber);
    if (f.mode != OpenMode::Input) return true;  // output is always at its end
    int c = std::fgetc(f.input);
    if (c == EOF) return true;
    std::ungetc(c, f.input);
    return false;
}

void Close(int32_t fileNumber) {
    auto it = files().find(fileNumber);
    if (it == files().end()) return;
    // A move copies the raw FILE pointer, so the entry can be erased without closing it;
    // closeInput below closes the one in f.
    OpenFile f = std::move(it->second);
    files().erase(it);  // closed whatever happens below; a file not put in place leaves no temporary
    closeInput(f);
    if (!f.output) return;
    if (f.failure != Err::None) raise(f.failure);
    try {
        f.output->commit();
    } catch (const files::FileError& e) {
        raise(writeFailure(e));
    }
}

void CloseAll() {
    std::optional<VbError> first;
    while (!files().empty()) {
        try {
            // Close erases its entry even when it raises, so the loop comes to an end.
            Close(files().begin()->first);
        } catch (const VbError& e) {
            if (!first) first = e;
        }
    }
    if (first) throw *first;
}

// Trailing slashes go first: for "a/b/" parentOf would otherwise name "a/b", the folder still to
// be made.
void MkDir(std::string_view path) {
    std::string p = nativePath(path);
    checkName(p);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (exists(p)) raise(Err::PathFileAccess);
    if (!isDirectory(parentOf(p))) raise(Err::PathNotFound);
    if (::mkdir(p.c_str(), 0777) != 0) raiseForErrno(errno);
}

void RmDir(std::string_view path) {
    std::string p = nativePath(path);
    if (!isDirectory(p)) raise(Err::PathNotFound);
    if (::rmdir(p.c_str()) != 0) raise(Err::PathFileAccess);
}

void Kill(std::string_view path) {
    std::string p = nativePath(path);
    checkName(p);
    if (!exists(p) || isDirectory(p)) raise(Err::FileNotFound);
    if (::unlink(p.c_str()) != 0) raise(Err::PathFileAccess);
}

std::string Dir(std::string_view path, DirAttributes attributes) {
    std::string p = nativePath(path);
    if (p.empty() || p.find_first_of("<>\"|?*") != std::string::npos) return {};
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (!exists(p)) return {};
    if (isDirectory(p) && attributes != DirAttributes::Directory) return {};
    return nameOf(p);
}

int32_t GetAttr(std::string_view path) {
    std::string p = nativePath(path);
    checkName(p);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) raise(Err::FileNotFound);
    int32_t attributes = vbNormal;
    if (S_ISDIR(st.st_mode)) attributes |= vbDirectory;
    // Tests the owner's write bit, whoever runs the process; a folder without it gives 16 + 1 =
    // 17.
    if (!(st.st_mode & S_IWUSR)) attributes |= vbReadOnly;
    return attributes;
}

} // namespace vb
