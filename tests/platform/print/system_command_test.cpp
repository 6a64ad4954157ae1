/*
 * Checks that runCommand starts a program directly from its argument list, gives it an empty
 * standard input, and returns its exit status with both outputs kept apart. Where shell syntax is
 * needed, the test names sh as the program.
 */
#include "platform/print/system_command.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(SystemCommand, KeepsBothOutputsAndTheStatusWithoutAShell) {
    struct Case {
        std::vector<std::string> argv;
        int status;
        std::string out, err;
    };
    // printf repeats its format for each argument, so the bars show where one ends. A program that
    // cannot be started is reported as status 127, not as an exception.
    const Case cases[] = {
        {{"sh", "-c", "echo said; echo complained >&2; exit 3"}, 3, "said\n", "complained\n"},
        // An argument is one argument, whatever it holds.
        {{"printf", "%s|", "a b", "$(id)", "; rm -rf /", "-n"}, 0, "a b|$(id)|; rm -rf /|-n|", ""},
        // Nothing waits on standard input.
        {{"cat"}, 0, "", ""},
        {{"/no/such/program"}, 127, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argv[0]);
        const print::CommandResult r = print::runCommand(c.argv);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.succeeded(), c.status == 0);
    }
}

TEST(SystemCommand, RunsInTheCLocaleSoItsReportsCanBeRead) {
    ::setenv("LANG", "zh_CN.UTF-8", 1);
    ::setenv("LC_MESSAGES", "zh_CN.UTF-8", 1);
    ::setenv("QX_KEPT", "yes", 1);
    // ${LANG-unset} prints "unset" only when the variable is absent; an empty one would print
    // nothing.
    const print::CommandResult r =
        print::runCommand({"sh", "-c", "echo \"$LC_ALL|${LANG-unset}|${LC_MESSAGES-unset}|$QX_KEPT\""});
    ::unsetenv("LANG");
    ::unsetenv("LC_MESSAGES");
    ::unsetenv("QX_KEPT");
    EXPECT_EQ(r.out, "C|unset|unset|yes\n");
}

TEST(SystemCommand, AChattyCommandOnBothOutputsDoesNotStall) {
    // Far more than a pipe holds, on both outputs at once.
    const print::CommandResult r = print::runCommand(
        {"sh", "-c", "i=0; while [ $i -lt 4000 ]; do echo 0123456789012345678901234567890123456789; "
                     "echo 0123456789012345678901234567890123456789 >&2; i=$((i+1)); done"});
    EXPECT_EQ(r.status, 0);
    // Forty digits and a line break, 4000 times: 164000 bytes on each output.
    EXPECT_EQ(r.out.size(), 4000u * 41);
    EXPECT_EQ(r.err.size(), 4000u * 41);
}

} // namespace
