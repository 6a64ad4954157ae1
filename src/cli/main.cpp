/*
 * Turns the first argument into help, version or a subcommand from the shared table, whose handler
 * gets the remaining arguments and supplies the exit status. Help reads the same table, so a new
 * row is listed and callable at once.
 */
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "cli/commands.h"

namespace {

void printHelp() {
    std::printf("qxrvch %s: the voucher add-in and its spreadsheet host, driven from the command line\n\n",
                QXRVCH_VERSION);
    std::printf("usage: qxrvch COMMAND [ARGS]\n\n");
    for (const cli::Command& c : cli::commands()) {
        // A long synopsis gets a line of its own, so the summaries stay in one column.
        if (std::strlen(c.synopsis) > 44)
            std::printf("  %s\n  %-44s %s\n", c.synopsis, "", c.summary);
        else
            std::printf("  %-44s %s\n", c.synopsis, c.summary);
    }
    std::printf("  %-44s %s\n", "--help", "this text");
    std::printf("  %-44s %s\n", "--version", "the version");
    std::printf("\nexit status: 0 done, 1 the work failed, 2 wrong usage or a bad script\n");
}

} // namespace

int main(int argc, char** argv) {
    // A bare call prints the help but counts as wrong usage, unlike --help, which ends with 0.
    if (argc < 2) {
        printHelp();
        return 2;
    }
    std::string first = argv[1];
    if (first == "--help" || first == "-h" || first == "help") {
        printHelp();
        return 0;
    }
    if (first == "--version") {
        std::printf("qxrvch %s\n", QXRVCH_VERSION);
        return 0;
    }
    // With argc 2 both pointers meet, and the handler gets an empty list.
    cli::Args rest(argv + 2, argv + argc);
    for (const cli::Command& c : cli::commands()) {
        if (first == c.name) {
            try {
                return c.run(rest);
            } catch (const std::exception& e) {
                // Reports exceptions a handler lets through; new-template, for one, has no try
                // block of its own.
                std::fprintf(stderr, "qxrvch %s: %s\n", c.name, e.what());
                return 1;
            }
        }
    }
    std::fprintf(stderr, "qxrvch: unknown command '%s' (see qxrvch --help)\n", first.c_str());
    return 2;
}
