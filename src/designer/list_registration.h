#pragma once
// A new list field's list type joins the common-information table of the parameter sheet, so
// that its pick list has at least the placeholder item.

#include <string>

namespace designer {

/// Gives the active sheet a row for `listType` in the table (columns A to C of "参数管理")
/// unless it has one: after the sheet's last row, or after the last used row when the sheet
/// has none yet.
void registerListType(const std::string& listType);

} // namespace designer
