#pragma once
// The subcommands of the qxrvch command. Each takes the arguments after its own name and
// returns the exit status: 0 done, 1 the work failed, 2 the command line was wrong.

#include <string>
#include <vector>

namespace cli {

using Args = std::vector<std::string>;

struct Command {
    const char* name;
    const char* synopsis;
    const char* summary;
    int (*run)(const Args& args);
};

/// Every subcommand, in the order the help lists them.
const std::vector<Command>& commands();

/// `qxrvch check FILE`: loads a workbook document and reports "ok" with a summary, or its first fault.
int runCheck(const Args& args);
/// `qxrvch passwd [--settings FILE] [--replace]`: stores an administrator password read from stdin.
int runPasswd(const Args& args);

/// `qxrvch run [--settings F] [--strict] [--transcript F] SCRIPT`: lets a script act as the
/// person at the keyboard; 2 when the script does not fit what the program shows.
int runRun(const Args& args);

/// `qxrvch new-template FILE`: writes the starter voucher-template workbook.
int runNewTemplate(const Args& args);

/// `qxrvch snapshot [--settings F] WORKBOOK [SHEET] OUT.png`: draws the workbook's active sheet (or
/// SHEET) as it looks on the screen into a PNG file.
int runSnapshot(const Args& args);

/// `qxrvch serve [--settings F] [--port N] [--no-browser] [--transcript F] (WORKBOOK | --new-template)`:
/// the host's window in a browser, for a person at the keyboard and mouse.
int runServe(const Args& args);

/// Prints a usage error for `command` to stderr and returns 2.
int usageError(const std::string& command, const std::string& message);

} // namespace cli
