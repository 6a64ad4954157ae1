#pragma once
// Workbook documents on disk: opening one into a host, saving a host's workbook as one.

#include <filesystem>
#include <memory>

#include "platform/store/workbook_document.h"

namespace host {
class Application;
class Workbook;
} // namespace host

namespace store {

/// Reads and checks the document at `path`; StoreError when it cannot be read, FormatError
/// (naming the file and the place) at the first fault.
WorkbookDocument readWorkbookDocument(const std::filesystem::path& path);

/// Opens the document at `path` as a new workbook of `app`, named after the file and made the
/// active workbook. A faulty document leaves `app` exactly as it was.
std::shared_ptr<host::Workbook> openWorkbook(host::Application& app, const std::filesystem::path& path);

/// Saves `book` to `path` atomically, then records the file as the workbook's own. A failed
/// save leaves the previous file and the workbook as they were.
void saveWorkbook(host::Workbook& book, const std::filesystem::path& path);

/// The document text `book` saves as.
std::string workbookText(host::Workbook& book);

} // namespace store
