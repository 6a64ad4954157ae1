/*
 * Lists the subcommands as rows of name, help texts and handler; the program's entry point prints
 * the rows as help and searches them by name. The usage-error reporter shared by the handlers is
 * here too.
 */
#include "cli/commands.h"

#include <cstdio>

namespace cli {

// Each command lives in its own file; add a row here when one joins.
const std::vector<Command>& commands() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Command> table = {
        {"new-template", "new-template FILE", "write the starter voucher-template workbook", runNewTemplate},
        {"check", "check FILE", "load a workbook document: \"ok\" and a summary, or its first fault", runCheck},
        {"passwd", "passwd [--settings FILE] [--replace]", "add an administrator password, read from standard input",
         runPasswd},
        {"run", "run [--settings F] [--strict] [--transcript F] SCRIPT",
         "start the host and the add-in, and let a script act as the person at the keyboard", runRun},
        {"serve", "serve [--settings F] [--port N] [--no-browser] [--transcript F] (WORKBOOK | --new-template)",
         "start the host and the add-in, and let a person use the host's window in a browser", runServe},
        {"snapshot", "snapshot [--settings F] WORKBOOK [SHEET] OUT.png",
         "draw the active sheet (or SHEET) as it looks on the screen into a PNG picture", runSnapshot},
    };
    return table;
}

// The fixed result lets a handler reject its arguments in one return statement: two files given to
// check end with status 2.
int usageError(const std::string& command, const std::string& message) {
    std::fprintf(stderr, "qxrvch %s: %s (see qxrvch --help)\n", command.c_str(), message.c_str());
    return 2;
}

} // namespace cli
