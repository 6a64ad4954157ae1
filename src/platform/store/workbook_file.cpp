#include "platform/store/workbook_file.h"

#include "platform/host/workbook.h"
#include "platform/files/atomic_file.h"
#include "platform/files/read_file.h"
#include "platform/files/size_limits.h"
#include "platform/store/document_reader.h"
#include "platform/store/document_writer.h"
#include "platform/store/host_bridge.h"
#include "platform/store/json_reader.h"
#include "platform/store/store_error.h"

namespace store {

WorkbookDocument readWorkbookDocument(const std::filesystem::path& path) {
    std::string text = files::readWholeFile(path, files::kMaxDocumentBytes, "a workbook document");
    try {
        return parseWorkbookDocument(text);
    } catch (const FormatError& e) {
        throw FormatError(path.string(), e);
    }
}

std::shared_ptr<host::Workbook> openWorkbook(host::Application& app, const std::filesystem::path& path) {
    WorkbookDocument doc = readWorkbookDocument(path);
    std::string name = path.filename().string();
    std::shared_ptr<host::Workbook> book;
    try {
        book = buildWorkbook(app, doc, name);
    } catch (const FormatError& e) {
        throw FormatError(path.string(), e);
    }
    book->setFile(std::filesystem::absolute(path).parent_path().string(), name);
    book->setSaved(true);
    return book;
}

std::string workbookText(host::Workbook& book) {
    try {
        return workbookDocumentText(captureWorkbook(book));
    } catch (const Json::type_error&) {
        // The library's message would quote the offending text.
        throw StoreError("cannot save " + book.Name() + ": a text in it is not valid UTF-8");
    }
}

void saveWorkbook(host::Workbook& book, const std::filesystem::path& path) {
    std::string text = workbookText(book);
    files::writeFileAtomically(path, text, files::FileAccess::Shared);
    book.setFile(std::filesystem::absolute(path).parent_path().string(), path.filename().string());
    book.setSaved(true);
}

} // namespace store
