#pragma once
// Running one of the print system's commands: straight from an argument vector (never through
// a shell), with nothing on its standard input, in the C locale so that what it reports can be
// read, and with both of its outputs kept.

#include <string>
#include <vector>

namespace print {

/// What a finished command left behind.
struct CommandResult {
    /// The exit status; 127 when the program could not be started, -1 when a signal ended it.
    int status = -1;
    std::string out;
    std::string err;

    bool succeeded() const { return status == 0; }
};

/// Runs `argv[0]` (looked up on PATH when it holds no "/") with the rest as its arguments and
/// waits for it. Failing to make a pipe or a process raises the host's print error (1004).
CommandResult runCommand(const std::vector<std::string>& argv);

} // namespace print
