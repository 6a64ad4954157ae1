#pragma once
// A worksheet: its cells, sizes, lock, page setup, per-sheet window settings and drawing layer.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/address.h"
#include "platform/host/cell_grid.h"
#include "platform/host/protection.h"
#include "platform/host/sheet_view.h"
#include "platform/host/xl_constants.h"
#include "platform/vb/object.h"

namespace host {

class Application;
class PageSetup;
class Range;
class OLEObjectCollection;
class ShapeCollection;
class Workbook;

/// The kinds of change code makes to cells, each guarded by its own part of the sheet lock.
enum class CellChange { Contents, Formatting, InsertRows, InsertColumns, DeleteRows, DeleteColumns, Sorting };

/// Column widths are kept in characters (the width of "0" in the standard font) and shown in
/// points by the host's one rule: a width w ≥ 1 covers trunc((256·w + trunc(128/7)) / 256 · 7)
/// pixels of text plus 5 pixels of padding, a width below 1 covers round(12·w) pixels, and a
/// pixel is 0.75 point. So the standard 8.43 characters are 48 points and a voucher sheet's
/// 2.5 characters are 16.5 points.
double columnWidthToPoints(double characters);

class Worksheet : public vb::Object {
public:
    Worksheet(Workbook& workbook, std::string name, std::string codeName);
    ~Worksheet() override;
    std::string typeName() const override { return "Worksheet"; }

    const std::string& Name() const { return name_; }
    /// Renames with the host's rules (unique ignoring case, 1–31 characters, none of
    /// `: \ / ? * [ ]`, not beginning or ending with an apostrophe); 1004 otherwise.
    void setName(const std::string& name);
    /// The name the macro project knows the sheet by; unique in the workbook.
    const std::string& CodeName() const { return codeName_; }
    void setCodeName(const std::string& codeName);
    /// Position among the workbook's sheets, from 1.
    int Index() const;
    SheetVisibility Visible() const { return visible_; }
    /// Hiding the last visible sheet raises 1004.
    void setVisible(SheetVisibility v);

    /// Makes this the active sheet of its workbook (and the workbook the active one).
    void Activate();
    void Select() { Activate(); }
    /// Deletes the sheet; with alerts on the host asks the user first. False when the user
    /// cancelled; 1004 for the last visible sheet.
    bool Delete();
    /// Moves the sheet before or after another sheet of the workbook.
    void Move(Worksheet* before, Worksheet* after = nullptr);

    std::shared_ptr<host::Range> Range(const std::string& address);
    std::shared_ptr<host::Range> Range(const host::Range& first, const host::Range& last);
    /// All cells.
    std::shared_ptr<host::Range> Cells();
    std::shared_ptr<host::Range> Cells(int row, int column);
    std::shared_ptr<host::Range> Rows();
    std::shared_ptr<host::Range> Rows(int row);
    std::shared_ptr<host::Range> Columns();
    std::shared_ptr<host::Range> Columns(int column);
    /// Whole columns by letters: "A", "AA:AB".
    std::shared_ptr<host::Range> Columns(const std::string& letters);
    /// A range over any areas of this sheet.
    std::shared_ptr<host::Range> rangeOf(std::vector<Area> areas);

    // Sizes. Column widths in characters (see columnWidthToPoints), row heights in points.
    double StandardWidth() const { return standardWidth_; }
    void setStandardWidth(double characters);
    double StandardHeight() const { return 13.5; }
    double columnWidth(int column) const;
    void setColumnWidth(int column, double characters);
    double columnWidthPoints(int column) const { return columnWidthToPoints(columnWidth(column)); }
    double rowHeight(int row) const;
    void setRowHeight(int row, double points);
    /// Columns and rows with a size of their own (the rest have the standard size).
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    const std::map<int, double>& rowHeights() const { return rowHeights_; }
    /// Sum of column widths of columns first..last in points.
    double columnsWidthPoints(int first, int last) const;
    double rowsHeightPoints(int first, int last) const;
    /// Moves row heights (column widths) with whole rows (columns) inserted or deleted.
    void shiftRowHeights(int from, int count);
    void shiftColumnWidths(int from, int count);

    // Protection.
    void Protect(const ProtectOptions& options = {});
    /// Wrong password → 1004 with the host's text.
    void Unprotect(const std::string& password = "");
    bool ProtectContents() const { return protection_.Contents; }
    bool ProtectDrawingObjects() const { return protection_.DrawingObjects; }
    bool ProtectScenarios() const { return protection_.Scenarios; }
    /// True while the lock was made with `UserInterfaceOnly`.
    bool ProtectionMode() const { return protection_.isProtected() && protection_.UserInterfaceOnly; }
    host::EnableSelection EnableSelection() const { return enableSelection_; }
    void setEnableSelection(host::EnableSelection e) { enableSelection_ = e; }
    const ProtectionState& protection() const { return protection_; }
    void setProtection(const ProtectionState& state) { protection_ = state; }
    /// Raises the host's 1004 when code may not make this change to these cells.
    void checkCodeChange(const Area& area, CellChange change) const;
    /// Whether the user may edit this cell now.
    bool userMayEdit(int row, int column) const;

    host::PageSetup& PageSetup() { return *pageSetup_; }
    ShapeCollection& Shapes() { return *shapes_; }
    /// The embedded objects of the drawing layer, in its stacking order.
    OLEObjectCollection& OLEObjects();
    /// Pastes what the clipboard holds into this sheet. Only shapes are kept on our clipboard,
    /// so after a copy of cells (or nothing) this is the host's 1004 "Paste method of
    /// Worksheet class failed".
    void Paste();
    /// Prints the sheet through the application's printer (or notes the job when none is set).
    void PrintOut();

    /// The sheet's own window settings (zoom, view, gridlines, headings, scrolling).
    SheetView& view() { return view_; }
    /// What is selected on this sheet: a range, or whatever the drawing layer selected.
    std::shared_ptr<vb::Object> selection();
    void setSelection(std::shared_ptr<vb::Object> selected);

    CellGrid& grid() { return grid_; }
    const CellGrid& grid() const { return grid_; }

    Workbook& Parent() const;
    host::Application& Application() const;
    /// Whether the sheet was deleted from its workbook (objects still held refuse use).
    bool isDeleted() const { return workbook_ == nullptr; }
    /// Cuts the sheet off its workbook; called by the workbook when it deletes the sheet.
    void detach() { workbook_ = nullptr; }
    std::shared_ptr<Worksheet> self();

private:
    Workbook* workbook_;
    std::string name_;
    std::string codeName_;
    SheetVisibility visible_ = SheetVisibility::Visible;
    CellGrid grid_;
    double standardWidth_ = 8.43;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    ProtectionState protection_;
    host::EnableSelection enableSelection_ = host::EnableSelection::NoRestrictions;
    std::shared_ptr<host::PageSetup> pageSetup_;
    std::shared_ptr<ShapeCollection> shapes_;
    SheetView view_;
    // A selected range is kept as its areas: a Range holds its sheet, so holding the Range
    // here would keep the sheet alive through itself.
    std::vector<Area> selectedAreas_ = std::vector<Area>(1);  // A1
    std::shared_ptr<vb::Object> selection_;  ///< what the drawing layer selected, if anything
};

} // namespace host
