/*
 * Keeps one sheet's names, visibility, cell sizes, protection and selection, and builds the Range
 * objects through which its cells are reached. Each Range is made from self(), so the sheet must
 * be owned by a shared_ptr. Whatever concerns the other sheets, such as name checks, order or the
 * last visible sheet, goes through Parent(), which raises once the sheet has no workbook. Column
 * widths are stored in characters and row heights in points.
 */
#include "platform/host/worksheet.h"

#include <cmath>

#include "platform/host/address.h"
#include "platform/host/application.h"
#include "platform/host/member_limits.h"
#include "platform/host/page_setup.h"
#include "platform/host/range.h"
#include "platform/host/shape_clipboard.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/shapes.h"
#include "platform/host/workbook.h"
#include "platform/vb/error.h"
#include "platform/vb/user.h"

namespace host {

namespace {

const char* const kProtectedCellText =
    "The cell or chart you are trying to change is protected and therefore read-only.";
const char* const kWrongPasswordText =
    "The password you supplied is not correct. Verify that the CAPS LOCK key is off and make "
    "sure you are using the correct capitalization.";

} // namespace

// Works in whole pixels and counts each as 0.75 points. A width of 8.43 gives trunc(59.50) + 5 =
// 64 pixels, or 48 points; below one character the width scales straight from zero, so 0.5 gives 6
// pixels, or 4.5 points. The two branches meet at 1, where both come to 12 pixels.
double columnWidthToPoints(double characters) {
    if (characters <= 0) return 0;
    double pixels;
    if (characters < 1) {
        pixels = std::round(characters * 12);
    } else {
        pixels = std::trunc((256 * characters + std::trunc(128.0 / 7)) / 256 * 7) + 5;
    }
    return pixels * 0.75;
}

Worksheet::Worksheet(Workbook& workbook, std::string name, std::string codeName)
    : workbook_(&workbook), name_(std::move(name)), codeName_(std::move(codeName)),
      pageSetup_(std::make_shared<host::PageSetup>(*this)),
      shapes_(std::make_shared<ShapeCollection>(*this)) {}

OLEObjectCollection& Worksheet::OLEObjects() { return shapes_->OLEObjects(); }

Worksheet::~Worksheet() = default;

Workbook& Worksheet::Parent() const {
    if (!workbook_) vb::raise(vb::Err::ObjectRequired, "Object required");
    return *workbook_;
}

host::Application& Worksheet::Application() const { return Parent().Application(); }

// Needs a shared_ptr that already owns the sheet, so it must not be called from the constructor.
std::shared_ptr<Worksheet> Worksheet::self() {
    return std::static_pointer_cast<Worksheet>(shared_from_this());
}

void Worksheet::setName(const std::string& name) {
    // An exact comparison: a change of case alone, "Data" to "data", still goes through the name
    // check. The check raises before the name is touched, so a refused name leaves the old one.
    if (name == name_) return;
    Parent().Sheets().checkName(name, this);
    name_ = name;
}

void Worksheet::setCodeName(const std::string& codeName) {
    if (codeName == codeName_) return;
    Parent().Sheets().checkCodeName(codeName, this);
    codeName_ = codeName;
    // Told last, so that the collection finds the new code name already in place.
    Parent().Sheets().codeNameChanged();
}

int Worksheet::Index() const { return Parent().Sheets().indexOf(*this); }

void Worksheet::setVisible(SheetVisibility v) {
    // Counting is needed only when a visible sheet is being hidden. The count includes this sheet,
    // so 1 means that no other would be left to show.
    if (v != SheetVisibility::Visible && visible_ == SheetVisibility::Visible) {
        int visible = 0;
        for (const auto& s : Parent().Sheets())
            if (s->Visible() == SheetVisibility::Visible) ++visible;
        if (visible <= 1)
            vb::raise(vb::Err::HostError, "Unable to set the Visible property of the Worksheet class");
    }
    visible_ = v;
}

void Worksheet::Activate() {
    Workbook& book = Parent();
    // The sheet is set before the workbook is activated, so whoever reacts to the new active
    // workbook already finds this sheet in it.
    book.setActiveSheet(*this);
    book.Activate();
}

// Returns false only when the person declines the question; a refusal by the host raises instead.
// A hidden sheet skips the count below, since removing it takes no visible sheet away.
bool Worksheet::Delete() {
    Workbook& book = Parent();
    if (visible_ == SheetVisibility::Visible) {
        int visible = 0;
        for (const auto& s : book.Sheets())
            if (s->Visible() == SheetVisibility::Visible) ++visible;
        if (visible <= 1)
            vb::raise(vb::Err::HostError, "A workbook must contain at least one visible worksheet.");
    }
    host::Application& app = book.Application();
    // An empty sheet without shapes goes without a question, as does any sheet while alerts are
    // off.
    bool hasData = !grid_.cells().empty() || shapes_->Count() > 0;
    if (app.DisplayAlerts() && hasData) {
        vb::MsgBoxRequest ask{"Data may exist in the sheet(s) selected for deletion. To permanently "
                              "delete the data, press Delete.",
                              vb::mb::OKCancel + vb::mb::Exclamation, app.Caption()};
        if (vb::currentUser().msgBox(ask) != vb::MsgResult::OK) return false;
    }
    auto keep = self();  // the collection holds the last owning pointer
    // Removed while it still has its workbook, and detached only then; nothing after this may rely
    // on Parent().
    book.Sheets().remove(*this);
    detach();
    return true;
}

// `before` wins when both anchors are given, and with neither the move fails.
void Worksheet::Move(Worksheet* before, Worksheet* after) {
    SheetCollection& sheets = Parent().Sheets();
    Worksheet* anchor = before ? before : after;
    // isDeleted() is asked before the anchor's Parent(), which would raise a different error for a
    // sheet without a workbook. An anchor in another workbook is refused.
    if (!anchor || anchor->isDeleted() || &anchor->Parent() != &Parent())
        vb::raise(vb::Err::HostError, "Move method of Worksheet class failed");
    if (anchor == this) return;
    int from = Index();
    int target = sheets.indexOf(*anchor) + (after && !before ? 1 : 0);
    // Taking the sheet out shifts those behind it down by one. With positions 1 to 3, moving the
    // first after the third gives 3 + 1 = 4, then 3; moving the third before the first stays at 1.
    if (from < target) --target;
    sheets.moveTo(*this, target);
}

std::shared_ptr<host::Range> Worksheet::rangeOf(std::vector<Area> areas) {
    return std::make_shared<host::Range>(self(), std::move(areas));
}

std::shared_ptr<host::Range> Worksheet::Range(const std::string& address) {
    return rangeOf(parseAddress(address));
}

// Spans the smallest rectangle that holds both areas, whichever corners are given: B5 and D2 make
// B2:D5.
std::shared_ptr<host::Range> Worksheet::Range(const host::Range& first, const host::Range& last) {
    const Area& a = first.area();
    const Area& b = last.area();
    return rangeOf({Area{std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom),
                         std::max(a.right, b.right)}});
}

std::shared_ptr<host::Range> Worksheet::Cells() { return rangeOf({Area{1, 1, MaxRows, MaxColumns}}); }

std::shared_ptr<host::Range> Worksheet::Cells(int row, int column) {
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        vb::raise(vb::Err::HostError, "Application-defined or object-defined error");
    return rangeOf({Area{row, column, row, column}});
}

// Covers the same cells as Cells(), but the unit makes the Range count in rows.
std::shared_ptr<host::Range> Worksheet::Rows() {
    return std::make_shared<host::Range>(self(), std::vector<Area>{Area{1, 1, MaxRows, MaxColumns}}, RangeUnit::Rows);
}

std::shared_ptr<host::Range> Worksheet::Rows(int row) { return Rows()->Rows(row); }

std::shared_ptr<host::Range> Worksheet::Columns() {
    return std::make_shared<host::Range>(self(), std::vector<Area>{Area{1, 1, MaxRows, MaxColumns}},
                                         RangeUnit::Columns);
}

std::shared_ptr<host::Range> Worksheet::Columns(int column) { return Columns()->Columns(column); }

std::shared_ptr<host::Range> Worksheet::Columns(const std::string& letters) {
    // A single column is doubled to form an address, "C" to "C:C", while "B:D" passes unchanged.
    // "A1" becomes "A1:A1", which is no whole column and so a type mismatch.
    std::string text = letters.find(':') == std::string::npos ? letters + ":" + letters : letters;
    auto areas = tryParseAddress(text);
    if (!areas || !areas->front().wholeColumns())
        vb::raise(vb::Err::TypeMismatch, "Type mismatch");
    return std::make_shared<host::Range>(self(), *areas, RangeUnit::Columns);
}

void Worksheet::setStandardWidth(double characters) {
    if (!limits::kColumnWidth.holds(characters))
        vb::raise(vb::Err::HostError, "Unable to set the StandardWidth property of the Worksheet class");
    standardWidth_ = characters;
}

// Only columns given their own width have an entry, so a change of the standard width reaches the
// others at once. A column set to the standard width explicitly keeps that width when the standard
// later changes.
double Worksheet::columnWidth(int column) const {
    auto it = columnWidths_.find(column);
    return it == columnWidths_.end() ? standardWidth_ : it->second;
}

void Worksheet::setColumnWidth(int column, double characters) {
    if (!limits::kColumnWidth.holds(characters))
        vb::raise(vb::Err::HostError, "Unable to set the ColumnWidth property of the Range class");
    columnWidths_[column] = characters;
}

double Worksheet::rowHeight(int row) const {
    auto it = rowHeights_.find(row);
    return it == rowHeights_.end() ? StandardHeight() : it->second;
}

void Worksheet::setRowHeight(int row, double points) {
    if (!limits::kRowHeight.holds(points))
        vb::raise(vb::Err::HostError, "Unable to set the RowHeight property of the Range class");
    rowHeights_[row] = points;
}

// Takes the whole span at the standard width, then corrects the columns that have their own, so
// the work grows with the entries and not with the span. With a standard of 8.43 (48 points) and
// column 3 at 0.5 (4.5 points), columns 1 to 4 give 192 - 43.5 = 148.5. An empty span, such as 1
// to 0, is 0.
double Worksheet::columnsWidthPoints(int first, int last) const {
    if (last < first) return 0;
    double total = columnWidthToPoints(standardWidth_) * (last - first + 1);
    for (auto it = columnWidths_.lower_bound(first); it != columnWidths_.end() && it->first <= last; ++it)
        total += columnWidthToPoints(it->second) - columnWidthToPoints(standardWidth_);
    return total;
}

double Worksheet::rowsHeightPoints(int first, int last) const {
    if (last < first) return 0;
    double total = StandardHeight() * (last - first + 1);
    // Relies on the map being ordered by row: the walk starts at the first entry in the span and
    // stops past its end.
    for (auto it = rowHeights_.lower_bound(first); it != rowHeights_.end() && it->first <= last; ++it)
        total += it->second - StandardHeight();
    return total;
}

namespace {

// Moves the stored sizes along when rows or columns are inserted (count above 0) or deleted (below
// 0) at `from`. Inserting 2 at 5 turns entry 5 into 7 and leaves the new 5 and 6 at the standard
// size. Deleting 2 at 5 drops entries 5 and 6 and turns 7 into 5.
void shiftSizes(std::map<int, double>& sizes, int from, int count, int limit) {
    // Built as a second map, so that a moved entry cannot overwrite one that has yet to move.
    std::map<int, double> moved;
    for (auto& [index, size] : sizes) {
        if (index < from) {
            moved[index] = size;
        } else if (count > 0 || index >= from - count) {
            int to = index + count;
            // Entries pushed past the last row or column are dropped.
            if (to <= limit) moved[to] = size;
        }
    }
    sizes.swap(moved);
}

} // namespace

void Worksheet::shiftRowHeights(int from, int count) { shiftSizes(rowHeights_, from, count, MaxRows); }
void Worksheet::shiftColumnWidths(int from, int count) { shiftSizes(columnWidths_, from, count, MaxColumns); }

// Protecting again replaces the whole state and merges nothing: an allowance granted earlier is
// lost unless the new options repeat it. A sheet already protected asks for its current password
// first, and a wrong one changes nothing.
void Worksheet::Protect(const ProtectOptions& o) {
    std::string password = o.Password.value_or("");
    if (protection_.isProtected() && !passwordMatches(protection_, password))
        vb::raise(vb::Err::HostError, kWrongPasswordText);
    ProtectionState s;
    s.Contents = o.Contents;
    s.DrawingObjects = o.DrawingObjects;
    s.Scenarios = o.Scenarios;
    s.UserInterfaceOnly = o.UserInterfaceOnly;
    s.AllowFormattingCells = o.AllowFormattingCells;
    s.AllowFormattingColumns = o.AllowFormattingColumns;
    s.AllowFormattingRows = o.AllowFormattingRows;
    s.AllowInsertingColumns = o.AllowInsertingColumns;
    s.AllowInsertingRows = o.AllowInsertingRows;
    s.AllowInsertingHyperlinks = o.AllowInsertingHyperlinks;
    s.AllowDeletingColumns = o.AllowDeletingColumns;
    s.AllowDeletingRows = o.AllowDeletingRows;
    s.AllowSorting = o.AllowSorting;
    s.AllowFiltering = o.AllowFiltering;
    s.AllowUsingPivotTables = o.AllowUsingPivotTables;
    // Without a password, salt and hash keep their default values.
    if (!password.empty()) {
        s.salt = newPasswordSalt();
        s.hash = passwordHash(password, s.salt);
    }
    protection_ = s;
}

void Worksheet::Unprotect(const std::string& password) {
    // An unprotected sheet accepts the call whatever the password.
    if (!protection_.isProtected()) return;
    if (!passwordMatches(protection_, password)) vb::raise(vb::Err::HostError, kWrongPasswordText);
    protection_ = ProtectionState{};
}

// Returns when macro code may make the change and raises when it may not, so call it before
// changing anything. Code is free while contents are unprotected or the protection is meant for
// the user interface only.
void Worksheet::checkCodeChange(const Area& area, CellChange change) const {
    if (!protection_.Contents || protection_.UserInterfaceOnly) return;
    const ProtectionState& p = protection_;
    bool allowed = false;
    switch (change) {
    case CellChange::Formatting: allowed = p.AllowFormattingCells; break;
    case CellChange::InsertRows: allowed = p.AllowInsertingRows; break;
    case CellChange::InsertColumns: allowed = p.AllowInsertingColumns; break;
    case CellChange::DeleteRows: allowed = p.AllowDeletingRows; break;
    case CellChange::DeleteColumns: allowed = p.AllowDeletingColumns; break;
    case CellChange::Sorting: allowed = p.AllowSorting; break;
    // Has no allowance of its own; only the locked flags of the cells decide.
    case CellChange::Contents: break;
    }
    // An allowance settles the matter for formatting, inserting and deleting, but sorting must
    // pass the cell test as well.
    if (allowed && change != CellChange::Sorting) return;
    // Contents (and sorting, which moves contents) are refused only where a locked cell is hit.
    if (change == CellChange::Contents || change == CellChange::Sorting) {
        bool anyLocked = false;
        // Up to 4096 cells, such as 64 rows by 64 columns, are looked at one by one, stopping at
        // the first locked one.
        if (area.rows() * static_cast<long>(area.columns()) <= 4096) {
            for (int r = area.top; r <= area.bottom && !anyLocked; ++r)
                for (int c = area.left; c <= area.right && !anyLocked; ++c)
                    anyLocked = grid_.format(r, c).locked;
        } else {
            anyLocked = true;  // a block that large holds a locked cell unless someone unlocked it all
        }
        // Contents need only unlocked cells; sorting needs them and its allowance, so without
        // AllowSorting even an unlocked block is refused.
        if (!anyLocked && (change == CellChange::Contents || allowed)) return;
    }
    vb::raise(vb::Err::HostError, kProtectedCellText);
}

// Leaves UserInterfaceOnly out on purpose of its meaning: that option frees macro code, not the
// person typing.
bool Worksheet::userMayEdit(int row, int column) const {
    return !protection_.Contents || !grid_.format(row, column).locked;
}

void Worksheet::PrintOut() { Application().printSheet(*this); }

void Worksheet::Paste() {
    if (!ShapeClipboard::hasShapes()) vb::raise(vb::Err::HostError, "Paste method of Worksheet class failed");
    Shapes().Paste();
}

// A selected object is returned as it is; selected cells come back as a new Range on each call, so
// compare their areas, not the pointers.
std::shared_ptr<vb::Object> Worksheet::selection() {
    if (selection_) return selection_;
    return rangeOf(selectedAreas_);
}

void Worksheet::setSelection(std::shared_ptr<vb::Object> selected) {
    auto range = std::dynamic_pointer_cast<host::Range>(selected);
    // For cells of this sheet only the areas are kept, and clearing selection_ is what lets
    // selection() see them.
    if (range && &range->Worksheet() == this) {
        selectedAreas_ = range->areas();
        selection_.reset();
        return;
    }
    selection_ = std::move(selected);
    // Selecting nothing falls back to a single default Area, so selection() still has a range to
    // return.
    if (!selection_) selectedAreas_ = std::vector<Area>(1);
}

} // namespace host
