#pragma once
// A workbook document as plain data, between its JSON text and the host's objects: reading
// checks the whole text into this model before any host object is touched, so that a faulty
// file changes nothing, and saving captures the host's state into it first.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/cell_grid.h"
#include "platform/host/page_setup.h"
#include "platform/host/protection.h"
#include "platform/host/shape.h"
#include "platform/host/sheet_view.h"
#include "platform/host/window.h"
#include "platform/host/xl_constants.h"
#include "platform/vb/variant.h"

namespace store {

/// What a module of the macro project is.
enum class ModuleKind {
    Standard,  ///< a standard module of public procedures
    Document,  ///< a sheet's code module, named by the sheet's code name
    Workbook,  ///< the workbook's own module, named by the workbook's code name
};

struct ModuleDocument {
    std::string name;
    ModuleKind kind = ModuleKind::Standard;
    std::vector<std::string> lines;
};

struct NameDocument {
    std::string name;
    std::string refersTo;
    bool visible = true;
};

struct SheetDocument {
    std::string name;
    std::string codeName;
    host::SheetVisibility visible = host::SheetVisibility::Visible;
    double standardWidth = 8.43;
    std::map<int, double> columnWidths;  ///< characters, by column number
    std::map<int, double> rowHeights;    ///< points, by row number
    host::CellFormat sheetFormat;
    std::map<int, host::CellFormat> rowFormats;
    std::map<int, host::CellFormat> columnFormats;
    std::map<host::CellKey, host::Cell> cells;
    host::SheetView view;
    host::PageSetupState pageSetup;
    host::ProtectionState protection;
    host::EnableSelection enableSelection = host::EnableSelection::NoRestrictions;
    std::vector<host::ShapeState> shapes;  ///< in stacking order, back first
    int nextShapeId = 1;
};

struct WorkbookDocument {
    /// The version of the workbook format this program reads and writes.
    static constexpr int formatVersion = 1;

    std::string codeName = "ThisWorkbook";
    std::string activeSheet;
    host::WindowSettings window;
    /// Built-in document properties that hold a value, in the host's order.
    std::vector<std::pair<std::string, vb::Variant>> properties;
    std::vector<NameDocument> names;
    std::vector<SheetDocument> sheets;
    std::vector<ModuleDocument> modules;
};

/// What `qxrvch check` reports of a document.
struct DocumentSummary {
    int sheets = 0;
    int fields = 0;
    int otherShapes = 0;  ///< pictures, tool buttons and controls that are no field
    int modules = 0;
};

DocumentSummary summarize(const WorkbookDocument& document);
/// "4 sheets, 12 fields, 5 other shapes, 5 macro modules".
std::string describe(const DocumentSummary& summary);

} // namespace store
