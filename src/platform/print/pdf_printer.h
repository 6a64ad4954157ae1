#pragma once
// The printer the host prints through: every job (the print dialog's OK, `PrintOut`) becomes
// one PDF file of the sheet's printout, named "<sheet>-YYYYMMDD-HHMMSS.pdf" after the sheet and
// the runtime clock's moment, and goes to an output folder or to a print queue of the system.
// A job for a queue is written to the print folder first and removed once the queue has taken
// it; a job the queue refuses stays there, so nothing typed is lost, and the error names it.
// Each job leaves one line in the run's transcript:
//     print: <path of the PDF>                         (folder)
//     print: queue <name>: <sheet> (<request id>)      (queue)

#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/printer.h"
#include "platform/print/print_queue.h"

namespace print {

/// Where jobs go.
struct Destination {
    enum class Kind { Folder, Queue };
    Kind kind = Kind::Folder;
    /// The folder, or the queue's name.
    std::string target;
    /// For a queue: the folder where a job waits until the queue has taken it.
    std::filesystem::path folderForQueue;

    static Destination folder(const std::filesystem::path& path) { return {Kind::Folder, path.string(), {}}; }
    static Destination queue(const std::string& name, const std::filesystem::path& waitingFolder) {
        return {Kind::Queue, name, waitingFolder};
    }
};

class PdfPrinter : public host::Printer {
public:
    /// A queue whose name `isSafeQueueName` refuses raises std::invalid_argument, so a bad
    /// settings file is caught when the printer is set up, not at the first job. `commands`
    /// are the print system's commands that take jobs for a queue.
    explicit PdfPrinter(Destination destination, QueueCommands commands = {});

    void print(host::Worksheet& sheet) override;

    const Destination& destination() const { return destination_; }
    /// The PDF files written to the folder so far and left there, oldest first: for a queue,
    /// the jobs it refused.
    const std::vector<std::filesystem::path>& files() const { return files_; }

private:
    void printToQueue(host::Worksheet& sheet, const std::string& stem, const std::string& pdf);

    Destination destination_;
    QueueCommands commands_;
    std::vector<std::filesystem::path> files_;
};

} // namespace print
