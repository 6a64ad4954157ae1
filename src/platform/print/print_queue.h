#pragma once
// Handing a finished PDF to a print queue of the system through its `lp` command, after asking
// `lpstat` whether the queue takes and prints jobs. Vouchers go onto pre-printed paper, so a job
// asks for exactly the page it was drawn on: the paper size and orientation, no scaling to fit,
// the page's corner at the paper's corner, one copy. The queue name comes from the settings
// file, so it is checked before it goes anywhere near a command line, and the commands run
// straight from argument vectors, never through a shell.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/xl_constants.h"

namespace print {

/// Whether a queue name is one `lp -d` can take as nothing but a name: not empty, no leading
/// "-", only letters, digits, "_", "-" and ".".
bool isSafeQueueName(std::string_view name);

/// The commands that reach the print system (others stand in for them in tests).
struct QueueCommands {
    std::string lp = "lp";
    std::string lpstat = "lpstat";
};

/// One print job as the queue gets it.
struct QueueJob {
    std::string queue;
    /// The job's title: the sheet's name.
    std::string title;
    /// The paper as a standard media name (see `mediaName`).
    std::string media;
    host::Orientation orientation = host::Orientation::Portrait;
};

/// The arguments `lp` gets after its own name: the queue, the title, one copy, the job options
/// for paper, orientation, scaling and placement, then "--" and the file.
std::vector<std::string> lpArguments(const QueueJob& job, const std::filesystem::path& file);

/// Why the queue would not print a job now, from what `lpstat -p QUEUE -a QUEUE` reported in
/// the C locale: stopped, or not accepting jobs, each with the reason the print system gives.
/// Empty when it takes and prints jobs.
std::string queueRefusal(const std::string& queue, const std::string& lpstatReport);

/// Checks the queue, then runs lp and waits for it; returns what lp wrote to its standard
/// output (the request id), trimmed. A name that is not safe, a queue that is missing, stopped
/// or rejecting jobs, and an lp that cannot be run or fails raise the host's print error (1004)
/// with the print system's own reason.
std::string submitToQueue(const QueueCommands& commands, const QueueJob& job, const std::filesystem::path& file);

} // namespace print
