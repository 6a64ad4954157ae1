#pragma once
// Handing a finished PDF to a print queue of the system through its `lp` command. The queue
// name comes from the settings file, so it is checked before it goes anywhere near a command
// line, and the command is run directly with an argument vector, never through a shell.

#include <filesystem>
#include <string>
#include <string_view>

namespace print {

/// Whether a queue name is one `lp -d` can take as nothing but a name: not empty, no leading
/// "-", only letters, digits, "_", "-" and ".".
bool isSafeQueueName(std::string_view name);

/// Runs `program -d QUEUE -t TITLE -- FILE` and waits for it; returns what it wrote to its
/// standard output (the request id), trimmed. A name that is not safe, a program that cannot
/// be run or that fails raise the host's print error (1004).
std::string submitToQueue(const std::string& program, const std::string& queue, const std::string& title,
                          const std::filesystem::path& file);

} // namespace print
