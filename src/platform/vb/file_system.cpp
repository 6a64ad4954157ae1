#include "platform/vb/file_system.h"

#include <cerrno>
#include <cstdio>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/vb/error.h"

namespace vb {

namespace {

constexpr int32_t kMaxFileNumber = 511;

struct OpenFile {
    std::FILE* handle = nullptr;
    OpenMode mode = OpenMode::Input;
};

// The runtime's file table; it lives as long as the process, as the runtime's does. Files left
// open are closed by the C library at exit.
std::map<int32_t, OpenFile>& files() {
    static std::map<int32_t, OpenFile> table;
    return table;
}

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

void checkName(const std::string& p) {
    if (p.empty() || p.find_first_of("<>\"|?*") != std::string::npos) raise(Err::BadFileName);
}

OpenFile& openFile(int32_t fileNumber) {
    auto it = files().find(fileNumber);
    if (it == files().end()) raise(Err::BadFileName);
    return it->second;
}

[[noreturn]] void raiseForErrno(int error) {
    if (error == ENOENT || error == ENOTDIR) raise(Err::PathNotFound);
    raise(Err::PathFileAccess);
}

} // namespace

std::string nativePath(std::string_view path) {
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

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
    if (mode == OpenMode::Input && !exists(p)) raise(Err::FileNotFound);
    static constexpr const char* modes[] = {"rb", "wb", "ab"};
    std::FILE* f = std::fopen(p.c_str(), modes[static_cast<int>(mode)]);
    if (!f) raiseForErrno(errno);
    files()[fileNumber] = OpenFile{f, mode};
}

void PrintLine(int32_t fileNumber, std::string_view text) {
    OpenFile& f = openFile(fileNumber);
    if (f.mode == OpenMode::Input) raise(Err::BadFileMode);
    if (std::fwrite(text.data(), 1, text.size(), f.handle) != text.size() || std::fputs("\r\n", f.handle) < 0)
        raise(Err::DeviceIO);
}

std::string LineInput(int32_t fileNumber) {
    OpenFile& f = openFile(fileNumber);
    if (f.mode != OpenMode::Input) raise(Err::BadFileMode);
    int c = std::fgetc(f.handle);
    if (c == EOF) raise(Err::InputPastEnd);
    std::string line;
    while (c != EOF && c != '\n' && c != '\r') {
        line += static_cast<char>(c);
        c = std::fgetc(f.handle);
    }
    if (c == '\r') {
        int next = std::fgetc(f.handle);
        if (next != '\n' && next != EOF) std::ungetc(next, f.handle);
    }
    return line;
}

bool Eof(int32_t fileNumber) {
    OpenFile& f = openFile(fileNumber);
    if (f.mode != OpenMode::Input) return true;  // output is always at its end
    int c = std::fgetc(f.handle);
    if (c == EOF) return true;
    std::ungetc(c, f.handle);
    return false;
}

void Close(int32_t fileNumber) {
    auto it = files().find(fileNumber);
    if (it == files().end()) return;
    std::fclose(it->second.handle);
    files().erase(it);
}

void CloseAll() {
    for (auto& [number, f] : files()) std::fclose(f.handle);
    files().clear();
}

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
    if (!(st.st_mode & S_IWUSR)) attributes |= vbReadOnly;
    return attributes;
}

} // namespace vb
