#include "platform/store/workbook_document.h"

namespace store {

namespace {

std::string count(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

} // namespace

DocumentSummary summarize(const WorkbookDocument& document) {
    DocumentSummary s;
    s.sheets = static_cast<int>(document.sheets.size());
    s.modules = static_cast<int>(document.modules.size());
    for (const SheetDocument& sheet : document.sheets) {
        for (const host::ShapeState& shape : sheet.shapes) {
            if (shape.type == host::ShapeType::OLEControlObject && shape.progId == "Forms.TextBox.1") ++s.fields;
            else ++s.otherShapes;
        }
    }
    return s;
}

std::string describe(const DocumentSummary& s) {
    return count(s.sheets, "sheet", "sheets") + ", " + count(s.fields, "field", "fields") + ", " +
           count(s.otherShapes, "other shape", "other shapes") + ", " +
           count(s.modules, "macro module", "macro modules");
}

} // namespace store
