// A workbook document from outside: the reader either refuses it with a FormatError, or the
// host takes it whole; and what the host took saves to a text that reads back into the same
// workbook, byte for byte on the next save.

#include <memory>
#include <string>

#include "fuzz_support.h"
#include "platform/host/application.h"
#include "platform/host/workbook.h"
#include "platform/store/document_reader.h"
#include "platform/store/host_bridge.h"
#include "platform/store/store_error.h"
#include "platform/store/workbook_file.h"

namespace {

/// The text a workbook built from `text` saves as; a refusal is a fault when `mustOpen`.
std::optional<std::string> openAndSave(std::string_view text, bool mustOpen) {
    host::Application app;
    std::shared_ptr<host::Workbook> book;
    try {
        book = store::buildWorkbook(app, store::parseWorkbookDocument(text), "fuzz.json");
    } catch (const store::FormatError& e) {
        if (mustOpen) qxfuzz::fault("a saved workbook reads back", e.what());
        return std::nullopt;
    }
    try {
        return store::workbookText(*book);
    } catch (const store::StoreError& e) {
        qxfuzz::fault("a workbook the host took saves", e.what());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<std::string> saved = openAndSave(qxfuzz::asText(data, size), false);
    if (!saved) return 0;
    std::optional<std::string> again = openAndSave(*saved, true);
    if (*again != *saved) qxfuzz::fault("saving what was read back gives the same bytes");
    return 0;
}
