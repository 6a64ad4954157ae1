/*
 * Copies a workbook between the host's live objects and the plain document model, in both
 * directions. Capturing reads the workbook's parts into a WorkbookDocument; building adds a blank
 * workbook and replays those parts through the host's own setters. While it fills, one string
 * passed by reference holds the JSON path of the part being set, and a host error is reported at
 * that path. Sheets are added before anything that may refer to them, and the active sheet is
 * chosen last.
 */
#include "platform/store/host_bridge.h"

#include "platform/host/application.h"
#include "platform/host/defined_names.h"
#include "platform/host/document_properties.h"
#include "platform/host/shapes.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/workbook_collection.h"
#include "platform/host/worksheet.h"
#include "platform/store/project_bridge.h"
#include "platform/store/store_error.h"
#include "platform/vb/error.h"

namespace store {

namespace {

SheetDocument captureSheet(host::Worksheet& sheet) {
    SheetDocument s;
    s.name = sheet.Name();
    s.codeName = sheet.CodeName();
    s.visible = sheet.Visible();
    s.standardWidth = sheet.StandardWidth();
    s.columnWidths = sheet.columnWidths();
    s.rowHeights = sheet.rowHeights();
    s.sheetFormat = sheet.grid().sheetFormat();
    s.rowFormats = sheet.grid().rowFormats();
    s.columnFormats = sheet.grid().columnFormats();
    s.cells = sheet.grid().cells();
    s.view = sheet.view();
    s.pageSetup = sheet.PageSetup().state();
    s.protection = sheet.protection();
    s.enableSelection = sheet.EnableSelection();
    s.shapes = sheet.Shapes().states();
    s.nextShapeId = sheet.Shapes().nextShapeId();
    return s;
}

// Name and code name are already set when the sheet arrives, and its visibility is left to the
// caller. Index() counts from 1 and the document's list from 0, so the third sheet is placed at
// `$.sheets[2]`.
void fillSheet(host::Worksheet& sheet, const SheetDocument& s, std::string& place) {
    place = "$.sheets[" + std::to_string(sheet.Index() - 1) + "]";
    sheet.setStandardWidth(s.standardWidth);
    for (const auto& [column, width] : s.columnWidths) sheet.setColumnWidth(column, width);
    for (const auto& [row, height] : s.rowHeights) sheet.setRowHeight(row, height);
    host::CellGrid& grid = sheet.grid();
    grid.setSheetFormat(s.sheetFormat);
    for (const auto& [row, format] : s.rowFormats) grid.setRowFormat(row, format);
    for (const auto& [column, format] : s.columnFormats) grid.setColumnFormat(column, format);
    for (const auto& [key, cell] : s.cells) grid.setCell(key.row, key.column, cell);
    sheet.view() = s.view;
    sheet.PageSetup().setState(s.pageSetup);
    sheet.setProtection(s.protection);
    sheet.setEnableSelection(s.enableSelection);
    // `place` is overwritten for each shape, so the sheet's own path is kept aside as the prefix:
    // the second shape of the first sheet is `$.sheets[0].shapes[1]`.
    std::string sheetPlace = place;
    for (std::size_t i = 0; i < s.shapes.size(); ++i) {
        place = sheetPlace + ".shapes[" + std::to_string(i) + "]";
        sheet.Shapes().restore(s.shapes[i]);
    }
    // Restoring counts every shape as made anew; the saved counter is what the host had.
    sheet.Shapes().setNextShapeId(s.nextShapeId);
}

// `place` is set ahead of the step it describes, so when a setter throws, the caller's string
// still names the part that was being applied.
void fillWorkbook(host::Workbook& book, const WorkbookDocument& doc, std::string& place) {
    place = "$.codeName";
    book.setCodeName(doc.codeName);
    // Kept in document order, so that index `i` means the same sheet here and in `doc.sheets` when
    // visibility is applied.
    std::vector<std::shared_ptr<host::Worksheet>> sheets;
    for (std::size_t i = 0; i < doc.sheets.size(); ++i) {
        place = "$.sheets[" + std::to_string(i) + "]";
        sheets.push_back(book.Sheets().addRestored(doc.sheets[i].name, doc.sheets[i].codeName));
        fillSheet(*sheets.back(), doc.sheets[i], place);
    }
    // Hidden only once all are there: the host refuses to hide the last visible sheet.
    for (std::size_t i = 0; i < doc.sheets.size(); ++i) {
        place = "$.sheets[" + std::to_string(i) + "].visible";
        if (doc.sheets[i].visible != host::SheetVisibility::Visible) sheets[i]->setVisible(doc.sheets[i].visible);
    }
    place = "$.window";
    book.window().setSettings(doc.window);
    for (const auto& [name, value] : doc.properties) {
        place = "$.documentProperties." + name;
        book.BuiltinDocumentProperties(name)->setValue(value);
    }
    // Every sheet exists by now, so a name may refer to any of them, whatever its position.
    for (std::size_t i = 0; i < doc.names.size(); ++i) {
        place = "$.names[" + std::to_string(i) + "]";
        book.Names().Add(doc.names[i].name, doc.names[i].refersTo)->setVisible(doc.names[i].visible);
    }
    place = "$.macroModules";
    attachModules(book, doc.modules);
    place = "$.activeSheet";
    book.setActiveSheet(*book.Sheets().find(doc.activeSheet));
}

} // namespace

WorkbookDocument captureWorkbook(host::Workbook& book) {
    WorkbookDocument doc;
    doc.codeName = book.CodeName();
    auto active = book.ActiveSheet();
    doc.activeSheet = active ? active->Name() : std::string();
    doc.window = book.window().settings();
    for (const auto& property : book.BuiltinDocumentProperties().all()) {
        // Empty properties are left out, and building then leaves the new workbook's own value for
        // them untouched.
        if (!property->Value().isEmpty()) doc.properties.emplace_back(property->Name(), property->Value());
    }
    for (const auto& name : book.Names().all()) doc.names.push_back({name->Name(), name->RefersTo(), name->Visible()});
    for (const auto& sheet : book.Sheets()) doc.sheets.push_back(captureSheet(*sheet));
    doc.modules = captureModules(book);
    return doc;
}

std::shared_ptr<host::Workbook> buildWorkbook(host::Application& app, const WorkbookDocument& doc, const std::string& name) {
    // Checked before anything is added, so this refusal leaves the application as it was and has
    // nothing to undo.
    for (const auto& open : app.Workbooks().all()) {
        if (host::sameName(open->Name(), name))
            throw StoreError("a workbook named " + name + " is open already; the host opens no two of one name");
    }
    auto book = app.Workbooks().addBlank(name);
    // Declared outside the try block because the handler reads it after filling has been
    // abandoned.
    std::string place = "$";
    try {
        fillWorkbook(*book, doc, place);
    } catch (const vb::VbError& e) {
        app.Workbooks().remove(*book);
        throw FormatError(place, "the host refuses it: " + e.description());
    } catch (...) {
        // Other errors are passed on unchanged, but the half-filled workbook must still be taken
        // out first.
        app.Workbooks().remove(*book);
        throw;
    }
    // Set only after filling, so that the workbook starts out as saved whatever the setters did to
    // that mark.
    book->setSaved(true);
    book->Activate();
    return book;
}

} // namespace store
