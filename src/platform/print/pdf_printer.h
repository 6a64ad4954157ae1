#pragma once
// The printer the host prints through: every job (the print dialog's OK, `PrintOut`) becomes
// one PDF file of the sheet's printout, named "<sheet>-YYYYMMDD-HHMMSS.pdf" after the sheet and
// the runtime clock's moment, and goes to an output folder or to a print queue of the system.
// Each job leaves one line in the run's transcript:
//     print: <path of the PDF>                         (folder)
//     print: queue <name>: <job name> <request id>     (queue)

#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/printer.h"

namespace print {

/// Where jobs go.
struct Destination {
    enum class Kind { Folder, Queue };
    Kind kind = Kind::Folder;
    /// The folder, or the queue's name.
    std::string target;

    static Destination folder(const std::filesystem::path& path) { return {Kind::Folder, path.string()}; }
    static Destination queue(const std::string& name) { return {Kind::Queue, name}; }
};

class PdfPrinter : public host::Printer {
public:
    /// A queue whose name `isSafeQueueName` refuses raises std::invalid_argument, so a bad
    /// settings file is caught when the printer is set up, not at the first job. `lpProgram`
    /// is the command that takes jobs for a queue.
    explicit PdfPrinter(Destination destination, std::string lpProgram = "lp");

    void print(host::Worksheet& sheet) override;

    const Destination& destination() const { return destination_; }
    /// The PDF files written to the folder so far, oldest first (empty for a queue).
    const std::vector<std::filesystem::path>& files() const { return files_; }

private:
    void printToQueue(const std::string& stem, const std::string& pdf);

    Destination destination_;
    std::string lpProgram_;
    std::vector<std::filesystem::path> files_;
};

} // namespace print
