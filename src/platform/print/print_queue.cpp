#include "platform/print/print_queue.h"

#include <sstream>

#include "platform/print/print_error.h"
#include "platform/print/system_command.h"

namespace print {

namespace {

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

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

/// What a command said on its standard error, as one line without the command's own name.
std::string reasonOf(const CommandResult& result, const std::string& program) {
    std::istringstream lines(result.err);
    std::string reason;
    const std::string name = std::filesystem::path(program).filename().string() + ": ";
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        if (startsWith(line, name))
            line = trimmed(line.substr(name.size()));
        if (startsWith(line, "Error - "))
            line = line.substr(8);
        if (!line.empty())
            reason += (reason.empty() ? "" : " ") + line;
    }
    if (!reason.empty())
        return reason;
    if (result.status == 127)
        return program + " could not be run";
    return program + " ended with status " + std::to_string(result.status);
}

/// Whether a line of the report starts with `head`; the indented lines under it, the print
/// system's reason for that state, go to `reason`.
bool findState(const std::string& report, const std::string& head, std::string& reason) {
    std::istringstream lines(report);
    bool found = false;
    for (std::string line; std::getline(lines, line);) {
        if (found) {
            if (line.empty() || (line[0] != '\t' && line[0] != ' '))
                break;
            reason += (reason.empty() ? "" : " ") + trimmed(line);
        } else if (startsWith(line, head)) {
            found = true;
        }
    }
    return found;
}

} // namespace

bool isSafeQueueName(std::string_view name) {
    if (name.empty() || name.front() == '-' || name.size() > 127)
        return false;
    for (char c : name)
        if (!isNameCharacter(c))
            return false;
    return true;
}

std::vector<std::string> lpArguments(const QueueJob& job, const std::filesystem::path& file) {
    const bool landscape = job.orientation == host::Orientation::Landscape;
    return {"-d", job.queue,
            "-t", job.title,
            "-n", "1",
            "-o", "media=" + job.media,
            "-o", landscape ? "orientation-requested=4" : "orientation-requested=3",
            "-o", "print-scaling=none",
            "-o", "position=top-left",
            "--", file.string()};
}

std::string queueRefusal(const std::string& queue, const std::string& lpstatReport) {
    std::vector<std::string> refusals;
    const auto add = [&](const std::string& state, const std::string& reason) {
        refusals.push_back("the print queue " + queue + " is " + state + (reason.empty() ? "" : ": " + reason));
    };
    std::string reason;
    if (findState(lpstatReport, "printer " + queue + " disabled", reason))
        add("stopped", reason);
    reason.clear();
    if (findState(lpstatReport, queue + " not accepting requests", reason))
        add("not accepting jobs", reason);
    std::string all;
    for (const std::string& r : refusals)
        all += (all.empty() ? "" : "; ") + r;
    return all;
}

std::string submitToQueue(const QueueCommands& commands, const QueueJob& job, const std::filesystem::path& file) {
    if (!isSafeQueueName(job.queue))
        printFailed("the print queue name \"" + job.queue + "\" is not a plain queue name");
    // A stopped queue would take the job and hold it; it must not come out of the printer
    // later, after the person has printed the voucher again elsewhere. When lpstat cannot tell
    // (a queue it does not know, no print system), lp is asked all the same and says why not.
    const CommandResult state = runCommand({commands.lpstat, "-p", job.queue, "-a", job.queue});
    if (state.succeeded()) {
        const std::string refusal = queueRefusal(job.queue, state.out);
        if (!refusal.empty())
            printFailed(refusal);
    }
    std::vector<std::string> argv = {commands.lp};
    for (std::string& a : lpArguments(job, file))
        argv.push_back(std::move(a));
    const CommandResult submitted = runCommand(argv);
    if (!submitted.succeeded())
        printFailed("the print queue " + job.queue + " refused the job: " + reasonOf(submitted, commands.lp));
    return trimmed(submitted.out);
}

} // namespace print
