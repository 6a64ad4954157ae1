/*
 * Performs each action through the object model first and raises its event afterwards, except for
 * closing, where the event runs first so that its code can still cancel. Event arguments are local
 * Variants passed by pointer, which lets a handler write to them.
 */
#include "platform/host/window_actions.h"

#include <vector>

#include "platform/host/application.h"
#include "platform/host/control_events.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/workbook_collection.h"
#include "platform/host/worksheet.h"
#include "platform/vb/variant.h"

namespace host {

namespace {

// Without a registered sink nothing is raised and the action still stands; a close then goes
// ahead, as cancel stays false.
void report(Workbook& book, const std::string& event, const std::vector<vb::Variant*>& args) {
    if (ControlEvents* sink = book.Application().controlEvents()) sink->raiseWorkbookEvent(book, event, args);
}

vb::Variant sheetArgument(Worksheet& sheet) {
    return vb::Variant(std::static_pointer_cast<vb::Object>(sheet.shared_from_this()));
}

} // namespace

void userActivateSheet(Worksheet& sheet) {
    sheet.Activate();
    vb::Variant sh = sheetArgument(sheet);
    report(sheet.Parent(), "SheetActivate", {&sh});
}

std::shared_ptr<Worksheet> userInsertSheet(Workbook& book) {
    std::shared_ptr<Worksheet> active = book.ActiveSheet();
    std::shared_ptr<Worksheet> sheet = book.Sheets().Add({.After = active.get()});
    sheet->Activate();
    vb::Variant sh = sheetArgument(*sheet);
    report(book, "NewSheet", {&sh});
    // The local pointer keeps the object alive even if the event's code deleted the sheet, so it
    // can still be asked.
    return sheet->isDeleted() ? nullptr : sheet;
}

void userRenameSheet(Worksheet& sheet, const std::string& name) {
    // Taken before the rename, both to detect a real change and to pass to the event.
    const std::string old = sheet.Name();
    sheet.setName(name);
    if (sheet.Name() == old) return;
    vb::Variant sh = sheetArgument(sheet);
    vb::Variant oldName(old);
    report(sheet.Parent(), "SheetRename", {&sh, &oldName});
}

bool userCloseWorkbook(Workbook& book) {
    vb::Variant cancel(false);
    report(book, "BeforeClose", {&cancel});
    if (cancel.toBool()) return false;
    book.Application().Workbooks().remove(book);
    return true;
}

} // namespace host
