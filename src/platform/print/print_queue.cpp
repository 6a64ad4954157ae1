#include "platform/print/print_queue.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/vb/error.h"

namespace print {

namespace {

[[noreturn]] void printFailed(const std::string& why) {
    throw vb::VbError(vb::Err::HostError, "PrintOut method of Worksheet class failed: " + why);
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

std::string trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

/// Closes both ends of a pipe that are still open when it goes out of scope.
struct Pipe {
    int fds[2] = {-1, -1};
    ~Pipe() {
        for (int fd : fds)
            if (fd >= 0)
                ::close(fd);
    }
    void closeEnd(int i) {
        ::close(fds[i]);
        fds[i] = -1;
    }
};

} // namespace

bool isSafeQueueName(std::string_view name) {
    if (name.empty() || name.front() == '-' || name.size() > 127)
        return false;
    for (char c : name)
        if (!isNameCharacter(c))
            return false;
    return true;
}

std::string submitToQueue(const std::string& program, const std::string& queue, const std::string& title,
                          const std::filesystem::path& file) {
    if (!isSafeQueueName(queue))
        printFailed("the print queue name \"" + queue + "\" is not a plain queue name");
    std::vector<std::string> args = {program, "-d", queue, "-t", title, "--", file.string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    Pipe out;
    if (::pipe2(out.fds, O_CLOEXEC) != 0)
        printFailed(std::string("pipe: ") + std::strerror(errno));
    const pid_t child = ::fork();
    if (child < 0)
        printFailed(std::string("fork: ") + std::strerror(errno));
    if (child == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::dup2(out.fds[1], STDOUT_FILENO);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    out.closeEnd(1);
    std::string said;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(out.fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        said.append(buffer, static_cast<size_t>(n));
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            printFailed(std::string("waitpid: ") + std::strerror(errno));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        printFailed(program + " could not be run");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        printFailed(program + " refused the job for queue " + queue);
    return trimmed(said);
}

} // namespace print
