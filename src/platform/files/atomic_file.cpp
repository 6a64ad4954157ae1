#include "platform/files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>

#include "platform/files/file_error.h"
#include "platform/files/read_file.h"

namespace files {

namespace {

// No save takes an hour: a temporary without its writer's id untouched that long is stale.
constexpr time_t kOldTemporarySeconds = 3600;

[[noreturn]] void failOn(const std::filesystem::path& path, const std::string& what, int err) {
    throw FileError("cannot " + what + " " + path.string() + ": " + std::strerror(err), err);
}

// Past the process's file-size limit the system stops the process with SIGXFSZ unless it is
// ignored; ignored, the write fails with EFBIG, which is reported and cleaned up like any other.
void reportFileSizeLimitAsError() {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, nullptr);
    }
}

// The file a target names once its symbolic links are followed; a link to a file not there yet
// names where that file is to be made.
std::filesystem::path followLinks(const std::filesystem::path& target) {
    std::filesystem::path p = target;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        std::filesystem::path to = std::filesystem::read_symlink(p, ec);
        if (ec) failOn(target, "follow the link", ec.value());
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    failOn(target, "follow the link", ELOOP);
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::string temporaryPrefix(const std::filesystem::path& file) { return "." + file.filename().string() + "."; }

std::string randomText() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[10];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FileError(std::string("cannot draw a random name: ") + std::strerror(errno));
        got += static_cast<std::size_t>(n);
    }
    std::string s;
    for (unsigned char b : bytes) s += letters[b % (sizeof letters - 1)];
    return s;
}

// The process id in a temporary's name ("<pid>-<10 letters or digits>.tmp"), or none when the
// name is not one of ours.
std::optional<pid_t> writerOf(std::string_view rest) {
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 9) return std::nullopt;
    if (rest.substr(dash + 1).size() != 14 || !rest.ends_with(".tmp")) return std::nullopt;
    pid_t pid = 0;
    for (char c : rest.substr(0, dash)) {
        if (c < '0' || c > '9') return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    for (char c : rest.substr(dash + 1, 10))
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return std::nullopt;
    return pid;
}

// ".<name>.<10 letters or digits>.tmp": how temporaries were named before they carried their
// writer's process id. One that old is left by a save that was killed.
bool isOldTemporary(std::string_view rest, int dir, const char* name) {
    if (rest.size() != 14 || !rest.ends_with(".tmp")) return false;
    for (char c : rest.substr(0, 10))
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    struct stat st {};
    return ::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
           st.st_mtime + kOldTemporarySeconds < ::time(nullptr);
}

// Temporaries of `file` left by writers that no longer run: a save killed part-way.
void removeStaleTemporaries(const std::filesystem::path& file) {
    const std::filesystem::path folder = folderOf(file);
    const std::string prefix = temporaryPrefix(file);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;  // the write itself reports what is wrong with the folder
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        std::string_view rest = name.substr(prefix.size());
        if (isOldTemporary(rest, ::dirfd(dir), entry->d_name)) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
            continue;
        }
        std::optional<pid_t> pid = writerOf(rest);
        if (!pid || *pid == ::getpid()) continue;
        if (::kill(*pid, 0) == 0 || errno != ESRCH) continue;  // its writer may still be at work
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Read where the system shows it, since setting and restoring it would give a file that another
// thread makes meanwhile no mask at all.
mode_t currentUmask() {
    try {
        const std::string status = readWholeFile("/proc/self/status", std::size_t{1} << 20, "a status file");
        const std::size_t at = status.find("\nUmask:");
        if (at != std::string::npos) return static_cast<mode_t>(std::stoul(status.substr(at + 8), nullptr, 8));
    } catch (const std::exception&) {
        // falls back below
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A folder's entry is durable only once the folder is synced too; a folder that cannot be
// opened or synced (some file systems) does not undo a write that already happened.
void syncFolder(const std::filesystem::path& file) {
    int fd = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

AtomicFile::AtomicFile(const std::filesystem::path& target, FileAccess access, ExistingFile existing)
    : target_(target), access_(access), existing_(existing) {
    checkPathName(target, "write");
    reportFileSizeLimitAsError();
    destination_ = existing == ExistingFile::Replace ? followLinks(target) : target;
    struct stat st {};
    if (existing == ExistingFile::Replace && ::stat(destination_.c_str(), &st) == 0 && !S_ISREG(st.st_mode) &&
        !S_ISDIR(st.st_mode)) {
        // A device or a pipe (/dev/stdout, /dev/null) is written as it is: it cannot be replaced,
        // and must not be.
        fd_ = ::open(destination_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0) failOn(target_, "write", errno);
        direct_ = true;
        return;
    }
    removeStaleTemporaries(destination_);
    const std::string prefix = (folderOf(destination_) / temporaryPrefix(destination_)).string();
    const std::string pid = std::to_string(::getpid());
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::filesystem::path temp = prefix + pid + "-" + randomText() + ".tmp";
        // Private until it is complete: no one may open it while the content is coming in.
        fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            temporary_ = std::move(temp);
            return;
        }
        if (errno != EEXIST) failOn(target_, "write a temporary file for", errno);
    }
    throw FileError("cannot write a temporary file for " + target_.string() + ": too many name clashes");
}

AtomicFile::~AtomicFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!done_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void AtomicFile::write(std::string_view bytes) {
    if (fd_ < 0) throw FileError("cannot write " + target_.string() + ": it is no longer open");
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            failOn(target_, "write", errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

bool AtomicFile::commit() {
    if (fd_ < 0) throw FileError("cannot write " + target_.string() + ": it is no longer open");
    if (direct_) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) failOn(target_, "write", errno);
        done_ = true;
        return true;
    }
    mode_t mode = 0600;
    if (access_ == FileAccess::Shared) {
        mode = 0666 & ~currentUmask();
        struct stat st {};
        if (existing_ == ExistingFile::Replace && ::stat(destination_.c_str(), &st) == 0) {
            mode = st.st_mode & 0777;
            // The owner where the process may set it (root), else at least the group.
            if (st.st_uid != ::geteuid() || st.st_gid != ::getegid())
                if (::fchown(fd_, st.st_uid, st.st_gid) != 0) (void)!::fchown(fd_, static_cast<uid_t>(-1), st.st_gid);
        }
    }
    if (::fchmod(fd_, mode) != 0) failOn(target_, "write", errno);
    if (::fsync(fd_) != 0) failOn(target_, "write", errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) failOn(target_, "write", errno);
    if (existing_ == ExistingFile::Keep) {
        // A hard link fails when the name is taken, where a rename would silently replace it.
        if (::link(temporary_.c_str(), destination_.c_str()) != 0) {
            if (errno == EEXIST) return false;
            failOn(target_, "create", errno);
        }
    } else {
        if (::rename(temporary_.c_str(), destination_.c_str()) != 0) failOn(target_, "replace", errno);
        done_ = true;
    }
    syncFolder(destination_);
    return true;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view content, FileAccess access,
                         ExistingFile existing) {
    AtomicFile file(path, access, existing);
    file.write(content);
    return file.commit();
}

void makeFolders(const std::filesystem::path& folder, unsigned mode) {
    checkPathName(folder, "make the folder");
    std::error_code ec;
    if (folder.empty() || std::filesystem::exists(folder, ec)) return;
    makeFolders(folder.parent_path(), mode);
    if (::mkdir(folder.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST)
        failOn(folder, "make the folder", errno);
}

} // namespace files
