#pragma once
// Reading a workbook document's text into the plain model, checking everything the host will
// insist on, so that loading into the host afterwards cannot fail half-way.

#include <string_view>

#include "platform/store/workbook_document.h"

namespace store {

/// The document in `text`; FormatError with the place of the first fault.
WorkbookDocument parseWorkbookDocument(std::string_view text);

} // namespace store
