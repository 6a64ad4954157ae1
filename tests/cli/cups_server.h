#pragma once
// A print system of the test's own: a private cupsd with its configuration, spool, cache, state,
// logs and socket in a temporary folder, listening on a Unix socket only, with file devices
// allowed, and CUPS_SERVER pointing this process (and every command it starts) at it. Queues
// are made with lpadmin from cups-filters' generic PDF printer and print into files, so every
// job passes the filters a real printer's would. The daemon is stopped when the object goes.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace qxtest {

/// What a command of the test said and how it ended.
struct Ran {
    int status = -1;
    std::string out;
};

/// Runs a command line through the shell (the test's own commands only), its standard error
/// joined to its output.
inline Ran runShell(const std::string& command) {
    Ran ran;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return ran;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        ran.out.append(buffer, n);
    const int status = ::pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

/// A single-quoted shell word.
inline std::string shellWord(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class CupsServer {
public:
    /// The PPD of cups-filters' generic PDF printer, as Debian installs it.
    static constexpr const char* kGenericPdfPpd = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

    /// Starts the daemon; `failure()` says why when it could not.
    CupsServer() {
        // The filters run as the print system's own user when the daemon runs as root: they
        // must be able to reach the folders the daemon hands them.
        std::filesystem::permissions(root(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                 std::filesystem::perms::group_exec |
                                                 std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
        const std::optional<std::string> cupsd = findCupsd();
        if (!cupsd) {
            failure_ = "cupsd is not installed (scripts/setup.sh installs cups-daemon)";
            return;
        }
        if (!std::filesystem::exists(kGenericPdfPpd)) {
            failure_ = std::string("cups-filters' generic PDF printer is missing: ") + kGenericPdfPpd;
            return;
        }
        for (const char* dir : {"spool", "cache", "state", "tmp", "log", "devices"})
            std::filesystem::create_directories(root() / dir);
        std::filesystem::permissions(root() / "devices", std::filesystem::perms::all);
        writeConfiguration();
        ::setenv("CUPS_SERVER", socket().c_str(), 1);
        // lpadmin and the queue switches live with the daemon, off an ordinary user's PATH.
        const char* path = std::getenv("PATH");
        if (!path || (std::string(":") + path + ":").find(":/usr/sbin:") == std::string::npos)
            ::setenv("PATH", ((path ? std::string(path) + ":" : std::string()) + "/usr/sbin:/sbin").c_str(), 1);
        startDaemon(*cupsd);
    }
    ~CupsServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        ::unsetenv("CUPS_SERVER");
    }
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    /// Empty when the daemon runs and answers, else why not.
    const std::string& failure() const { return failure_; }
    const std::filesystem::path& root() const { return folder_.path(); }
    std::filesystem::path socket() const { return root() / "cups.sock"; }

    /// The file a queue's printer writes its jobs into.
    std::filesystem::path device(const std::string& queue) const { return root() / "devices" / (queue + ".out"); }

    /// Makes an enabled queue that accepts jobs; lpadmin's words when it fails.
    std::string addQueue(const std::string& queue, const std::string& ppd = kGenericPdfPpd) const {
        const Ran ran = runShell("lpadmin -p " + shellWord(queue) + " -E -v " +
                                 shellWord("file://" + device(queue).string()) + " -P " + shellWord(ppd));
        return ran.status == 0 ? "" : "lpadmin failed: " + ran.out;
    }

    /// The generic PDF printer taught to take paper of any size from 1 to 3000 points, as
    /// printers that feed forms of their own size do; written into the server's folder.
    std::string ownSizesPpd() const {
        const auto path = root() / "own-sizes.ppd";
        std::ofstream(path) << fileText(kGenericPdfPpd) << "*VariablePaperSize: True\n"
                            << "*MaxMediaWidth: \"3000\"\n*MaxMediaHeight: \"3000\"\n*HWMargins: 0 0 0 0\n"
                            << "*CustomPageSize True: \"pop pop pop pop pop\"\n"
                            << "*ParamCustomPageSize Width: 1 points 1 3000\n"
                            << "*ParamCustomPageSize Height: 2 points 1 3000\n"
                            << "*ParamCustomPageSize WidthOffset: 3 points 0 0\n"
                            << "*ParamCustomPageSize HeightOffset: 4 points 0 0\n"
                            << "*ParamCustomPageSize Orientation: 5 int 0 0\n";
        return path.string();
    }

    /// Waits until the queue holds no job that has not ended, at most about 60 seconds;
    /// false when it still does.
    bool waitUntilDone(const std::string& queue) const {
        for (int i = 0; i < 600; ++i) {
            const Ran ran = runShell("lpstat -o " + shellWord(queue));
            if (ran.status == 0 && ran.out.empty())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    /// The daemon's log, to read when something went wrong.
    std::string log() const { return fileText(root() / "log" / "error_log"); }

private:
    static std::optional<std::string> findCupsd() {
        for (const char* candidate : {"/usr/sbin/cupsd", "/sbin/cupsd", "/usr/local/sbin/cupsd"})
            if (::access(candidate, X_OK) == 0)
                return candidate;
        const Ran ran = runShell("command -v cupsd");
        if (ran.status == 0 && !ran.out.empty())
            return ran.out.substr(0, ran.out.find('\n'));
        return std::nullopt;
    }

    void writeConfiguration() const {
        const std::string r = root().string();
        std::ofstream(root() / "cupsd.conf") << "Listen " << socket().string() << "\n"
                                             << "Browsing Off\n"
                                             << "WebInterface No\n"
                                             << "LogLevel info\n"
                                             << "DefaultAuthType None\n"
                                             << "<Policy default>\n"
                                             << "<Limit All>\n"
                                             << "Order deny,allow\n"
                                             << "</Limit>\n"
                                             << "</Policy>\n";
        std::ofstream files(root() / "cups-files.conf");
        files << "FileDevice Yes\n"
              << "ServerRoot " << r << "\n"
              << "RequestRoot " << r << "/spool\n"
              << "CacheDir " << r << "/cache\n"
              << "StateDir " << r << "/state\n"
              << "TempDir " << r << "/tmp\n"
              << "ErrorLog " << r << "/log/error_log\n"
              << "AccessLog " << r << "/log/access_log\n"
              << "PageLog " << r << "/log/page_log\n";
        if (::geteuid() != 0) {
            // An ordinary user's daemon runs its filters as that user.
            files << "User " << ::geteuid() << "\nGroup " << ::getegid() << "\n";
        }
    }

    void startDaemon(const std::string& cupsd) {
        const std::string conf = (root() / "cupsd.conf").string();
        const std::string filesConf = (root() / "cups-files.conf").string();
        const std::string output = (root() / "log" / "cupsd.out").string();
        pid_ = ::fork();
        if (pid_ == 0) {
            // A test that is killed takes its daemon with it.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            std::FILE* out = std::freopen(output.c_str(), "w", stdout);
            if (out)
                ::dup2(::fileno(out), STDERR_FILENO);
            ::execl(cupsd.c_str(), cupsd.c_str(), "-f", "-c", conf.c_str(), "-s", filesConf.c_str(), nullptr);
            ::_exit(127);
        }
        if (pid_ < 0) {
            failure_ = "cannot start cupsd";
            return;
        }
        for (int i = 0; i < 200; ++i) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                failure_ = "cupsd stopped at once: " + fileText(output) + fileText(root() / "log" / "error_log");
                return;
            }
            if (runShell("lpstat -r").out.find("scheduler is running") != std::string::npos)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        failure_ = "cupsd did not answer on " + socket().string() + ": " + fileText(output);
    }

    TempFolder folder_;
    pid_t pid_ = -1;
    std::string failure_;
};

} // namespace qxtest
