#pragma once
// What a person does to a workbook through the host's own window rather than through macro
// code: switching to a sheet by its tab, inserting a worksheet, renaming a sheet by its tab,
// closing the workbook. Each is done as the host does it and then reported to the workbook's
// code as a workbook event (`Workbook_SheetActivate`, `Workbook_NewSheet`,
// `Workbook_SheetRename`, `Workbook_BeforeClose`). The same changes made by macro code raise
// none of them, so the add-in's own visits to other sheets run no workbook code.

#include <memory>
#include <string>

namespace host {

class Workbook;
class Worksheet;

/// The person clicks the sheet's tab: it becomes the active sheet, then SheetActivate(Sh).
void userActivateSheet(Worksheet& sheet);
/// The person inserts a worksheet: it goes in after the active sheet and becomes the active
/// one, then NewSheet(Sh). The event's code may delete it again; the result is null then.
std::shared_ptr<Worksheet> userInsertSheet(Workbook& book);
/// The person renames the sheet on its tab: the host's name rules apply (error 1004 when it
/// refuses the name, and nothing changes); a real change raises SheetRename(Sh, OldName).
void userRenameSheet(Worksheet& sheet, const std::string& name);
/// The person closes the workbook: BeforeClose(Cancel) runs first, and unless its code set
/// Cancel the workbook closes. True when it closed.
bool userCloseWorkbook(Workbook& book);

} // namespace host
