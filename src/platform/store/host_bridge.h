#pragma once
// Between the plain model of a workbook document and the host's objects.

#include <memory>
#include <string>

#include "platform/store/workbook_document.h"

namespace host {
class Application;
class Workbook;
} // namespace host

namespace store {

/// Everything a document keeps of `book`.
WorkbookDocument captureWorkbook(host::Workbook& book);

/// A new workbook named `name` in `app`, built from a document that parsed cleanly, and made
/// the active workbook. Should the host still refuse something, the workbook is taken out
/// again and the FormatError names the place of what it refused.
std::shared_ptr<host::Workbook> buildWorkbook(host::Application& app, const WorkbookDocument& document,
                                              const std::string& name);

} // namespace store
