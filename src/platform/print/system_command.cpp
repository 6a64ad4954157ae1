/*
 * Runs a program by fork and exec and collects its exit status and both outputs. runCommand closes
 * its own write ends after the fork, drains both pipes and only then waits for the child. That
 * order matters: a write end left open here would keep drain from ever seeing the end of the
 * output, and waiting first could hang on a child blocked by a full pipe. The Pipe objects close
 * what is still open when an error is thrown.
 */
#include "platform/print/system_command.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/print/print_error.h"

extern char** environ;

namespace print {

namespace {

/// Closes the ends of a pipe that are still open when it goes out of scope.
struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() {
        // Close-on-exec drops the child's copies of the original ends at exec. The duplicates made
        // by dup2 do not inherit the flag, so the command keeps its standard outputs.
        if (::pipe2(fds, O_CLOEXEC) != 0)
            printFailed(std::string("pipe: ") + std::strerror(errno));
    }
    ~Pipe() {
        for (int fd : fds)
            if (fd >= 0)
                ::close(fd);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void closeEnd(int i) {
        ::close(fds[i]);
        // Marks the end as closed; otherwise the destructor would close the same number again,
        // which might by then belong to another file.
        fds[i] = -1;
    }
};

bool isLocaleVariable(const char* entry) {
    return std::strncmp(entry, "LC_", 3) == 0 || std::strncmp(entry, "LANG=", 5) == 0 ||
           std::strncmp(entry, "LANGUAGE=", 9) == 0;
}

/// Our environment (the print server to ask, above all) with the locale set to C.
std::vector<std::string> commandEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e)
        if (!isLocaleVariable(*e))
            env.emplace_back(*e);
    // Any inherited LC_ALL was filtered out above, so this entry is the only one and overrides the
    // other locale settings.
    env.emplace_back("LC_ALL=C");
    return env;
}

// The pointers lead into `texts`, which must outlive them and stay unchanged. The closing null is
// how exec finds the end of the array.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> p;
    for (std::string& t : texts)
        p.push_back(t.data());
    p.push_back(nullptr);
    return p;
}

/// Reads both outputs until the command closes them, whichever it writes first.
void drain(int outFd, int errFd, std::string& out, std::string& err) {
    // poll skips negative descriptors, so an output that has ended is retired by setting its fd to
    // -1.
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        for (int i = 0; i < 2; ++i) {
            // A hang-up can arrive without POLLIN, and the read must still happen: its 0 is what
            // marks this output as ended.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                fds[i].fd = -1;
                --open;
                continue;
            }
            sinks[i]->append(buffer, static_cast<size_t>(n));
        }
    }
}

} // namespace

CommandResult runCommand(const std::vector<std::string>& argv) {
    // exec takes non-const pointers, hence the copy. All arrays are built before the fork because
    // allocating memory in the child is not async-signal-safe.
    std::vector<std::string> args = argv;
    std::vector<std::string> env = commandEnvironment();
    std::vector<char*> argp = pointers(args);
    std::vector<char*> envp = pointers(env);

    Pipe out, err;
    const pid_t child = ::fork();
    if (child < 0)
        printFailed(std::string("fork: ") + std::strerror(errno));
    if (child == 0) {
        // Only async-signal-safe calls between fork and exec.
        const int nothing = ::open("/dev/null", O_RDONLY);
        if (nothing >= 0)
            ::dup2(nothing, STDIN_FILENO);
        ::dup2(out.fds[1], STDOUT_FILENO);
        ::dup2(err.fds[1], STDERR_FILENO);
        ::execvpe(argp[0], argp.data(), envp.data());
        ::_exit(127);
    }
    out.closeEnd(1);
    err.closeEnd(1);
    CommandResult result;
    drain(out.fds[0], err.fds[0], result.out, result.err);
    int status = 0;
    // A signal can interrupt the wait; trying again still collects the child's status.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            printFailed(std::string("waitpid: ") + std::strerror(errno));
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace print
