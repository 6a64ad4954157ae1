#pragma once
// Writing the plain model of a workbook as the document's JSON text. The same model always
// gives the same bytes, so a document that is loaded and saved again comes out unchanged.

#include <string>

#include "platform/store/workbook_document.h"

namespace store {

/// The JSON text of `document`; FormatError when a cell or property holds an object.
std::string workbookDocumentText(const WorkbookDocument& document);

} // namespace store
