/*
 * Prints a sheet by rendering it to PDF and either keeping the file in a folder or passing it to a
 * print queue. Both ways write a new file named after the sheet and the moment. For a queue that
 * file is only a waiting copy, removed after the job is accepted and kept when submitting fails.
 */
#include "platform/print/pdf_printer.h"

#include <stdexcept>

#include "platform/host/page_setup.h"
#include "platform/host/worksheet.h"
#include "platform/print/job_files.h"
#include "platform/print/page_render.h"
#include "platform/print/paper_size.h"
#include "platform/vb/date_time.h"
#include "platform/vb/error.h"
#include "platform/vb/user.h"

namespace print {

PdfPrinter::PdfPrinter(Destination destination, QueueCommands commands)
    : destination_(std::move(destination)), commands_(std::move(commands)) {
    // Checked on construction, so a refused queue name stops the printer before any sheet is
    // rendered.
    if (destination_.kind == Destination::Kind::Queue && !isSafeQueueName(destination_.target))
        throw std::invalid_argument("print queue name \"" + destination_.target +
                                    "\" refused: use letters, digits, \"_\", \"-\" and \".\", not starting with \"-\"");
}

void PdfPrinter::print(host::Worksheet& sheet) {
    // Rendering comes first, so a failure there leaves no file behind.
    const std::string pdf = renderSheetPdf(sheet);
    const std::string stem = jobStem(sheet.Name(), vb::Now());
    if (destination_.kind == Destination::Kind::Queue) {
        printToQueue(sheet, stem, pdf);
        return;
    }
    const std::filesystem::path file = writeNewFile(destination_.target, stem, ".pdf", pdf);
    files_.push_back(file);
    vb::currentUser().note("print: " + file.string());
}

void PdfPrinter::printToQueue(host::Worksheet& sheet, const std::string& stem, const std::string& pdf) {
    const std::filesystem::path file = writeNewFile(destination_.folderForQueue, stem, ".pdf", pdf);
    const host::PageSetupState& setup = sheet.PageSetup().state();
    // The media name describes the upright paper, so the orientation travels separately.
    const QueueJob job{destination_.target, sheet.Name(), mediaName(setup), setup.Orientation};
    std::string request;
    try {
        request = submitToQueue(commands_, job, file);
    } catch (const vb::VbError& e) {
        // The file stays on disk in this case, so it is listed like a folder printout, and the
        // error keeps its number.
        files_.push_back(file);
        throw vb::VbError(e.number(), e.description() + " (the printout is kept as " + file.string() + ")");
    }
    // lp hands the file to the spooler before it returns, so the waiting copy may go now.
    std::error_code ignored;
    // The error code overload does not throw: the job is already submitted, and a failed removal
    // must not make it look failed.
    std::filesystem::remove(file, ignored);
    vb::currentUser().note("print: queue " + destination_.target + ": " + sheet.Name() +
                           (request.empty() ? "" : " (" + request + ")"));
}

} // namespace print
