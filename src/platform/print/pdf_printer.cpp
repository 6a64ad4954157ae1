#include "platform/print/pdf_printer.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/host/worksheet.h"
#include "platform/print/job_files.h"
#include "platform/print/page_render.h"
#include "platform/print/print_queue.h"
#include "platform/vb/date_time.h"
#include "platform/vb/error.h"
#include "platform/vb/user.h"

namespace print {

namespace {

/// A private folder under the system's temporary folder, removed with what it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qxrvch-print-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw vb::VbError(vb::Err::HostError,
                              std::string("PrintOut method of Worksheet class failed: ") + std::strerror(errno));
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

PdfPrinter::PdfPrinter(Destination destination, std::string lpProgram)
    : destination_(std::move(destination)), lpProgram_(std::move(lpProgram)) {
    if (destination_.kind == Destination::Kind::Queue && !isSafeQueueName(destination_.target))
        throw std::invalid_argument("print queue name \"" + destination_.target +
                                    "\" refused: use letters, digits, \"_\", \"-\" and \".\", not starting with \"-\"");
}

void PdfPrinter::print(host::Worksheet& sheet) {
    const std::string pdf = renderSheetPdf(sheet);
    const std::string stem = jobStem(sheet.Name(), vb::Now());
    if (destination_.kind == Destination::Kind::Queue) {
        printToQueue(stem, pdf);
        return;
    }
    const std::filesystem::path file = writeNewFile(destination_.target, stem, ".pdf", pdf);
    files_.push_back(file);
    vb::currentUser().note("print: " + file.string());
}

void PdfPrinter::printToQueue(const std::string& stem, const std::string& pdf) {
    ScratchFolder scratch;
    const std::filesystem::path file = writeNewFile(scratch.path(), stem, ".pdf", pdf);
    // lp hands the file to the spooler before it returns, so the scratch copy may go then.
    const std::string request = submitToQueue(lpProgram_, destination_.target, stem, file);
    vb::currentUser().note("print: queue " + destination_.target + ": " + stem +
                           (request.empty() ? "" : " (" + request + ")"));
}

} // namespace print
