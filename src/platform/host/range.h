#pragma once
// A range of cells of one worksheet: one or several rectangular areas.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/address.h"
#include "platform/host/xl_constants.h"
#include "platform/vb/object.h"

namespace host {

class Worksheet;
class CellInterior;
class CellFont;

/// The named arguments of `Range::Find`; unset ones keep what the last find used, as the
/// host remembers them between finds.
struct FindOptions {
    /// The search starts after this cell (default: the range's first cell) and wraps around.
    std::shared_ptr<class Range> After = nullptr;
    std::optional<host::LookAt> LookAt = std::nullopt;
    std::optional<host::SearchOrder> SearchOrder = std::nullopt;
    host::SearchDirection SearchDirection = host::SearchDirection::Next;
    std::optional<host::MatchCase> MatchCase = std::nullopt;
};

/// What a user's edit of a cell came to.
enum class UserEdit { Accepted, Refused };

/// What `Count` counts: cells, or the rows or columns of `Rows` and `Columns`.
enum class RangeUnit { Cells, Rows, Columns };

class Range : public vb::Object {
public:
    // A range keeps its sheet alive: ranges are handed out freely and may outlive a sheet
    // deleted meanwhile, which then refuses further use instead of dangling.
    Range(std::shared_ptr<host::Worksheet> sheet, std::vector<Area> areas, RangeUnit unit = RangeUnit::Cells);
    std::string typeName() const override { return "Range"; }

    host::Worksheet& Worksheet() const { return *sheet_; }
    const std::vector<Area>& areas() const { return areas_; }
    /// The first area.
    const Area& area() const { return areas_.front(); }

    std::string Address(AddressForm form = AddressForm::Absolute) const;
    /// Row and column of the first cell.
    int Row() const { return area().top; }
    int Column() const { return area().left; }
    /// Cells, rows or columns, as the range was taken (`Rows().Count()` counts rows).
    long Count() const;

    /// Row i (1-based) of the first area, or the range as rows for `.Count()`.
    std::shared_ptr<Range> Rows() const;
    std::shared_ptr<Range> Rows(int i) const;
    std::shared_ptr<Range> Columns() const;
    std::shared_ptr<Range> Columns(int i) const;
    /// The cell at row r, column c counted from the range's first cell (1-based).
    std::shared_ptr<Range> Cells(int r, int c) const;
    int AreasCount() const { return static_cast<int>(areas_.size()); }
    std::shared_ptr<Range> Areas(int i) const;
    std::shared_ptr<Range> EntireRow() const;
    std::shared_ptr<Range> EntireColumn() const;
    std::shared_ptr<Range> Offset(int rows, int columns) const;
    std::shared_ptr<Range> Resize(int rows, int columns) const;

    /// Value of the first cell.
    vb::Variant Value() const;
    /// Sets every cell of the range; on a protected sheet a locked cell refuses code (1004)
    /// unless the lock was made with `UserInterfaceOnly`.
    void setValue(const vb::Variant& value);
    /// The values of the first area, row by row.
    std::vector<std::vector<vb::Variant>> Values() const;
    /// Writes a block of values from the first cell on (rows of `values`, each a row of cells).
    void setValues(const std::vector<std::vector<vb::Variant>>& values);
    /// The first cell's value as the cell shows it under its number format.
    std::string Text() const;
    std::string NumberFormat() const;
    void setNumberFormat(const std::string& format);
    /// Whether the first cell is locked (cells are locked unless unlocked).
    bool Locked() const;
    void setLocked(bool locked);

    std::shared_ptr<CellInterior> Interior() const;
    std::shared_ptr<CellFont> Font() const;

    /// Geometry in points: from the sheet's corner to the first cell, and the first area's size.
    double Top() const;
    double Left() const;
    double Width() const;
    double Height() const;
    /// Height of the first row (points) and width of the first column (characters).
    double RowHeight() const;
    void setRowHeight(double points);
    double ColumnWidth() const;
    void setColumnWidth(double characters);

    /// Makes the range the sheet's selection; the sheet must be the active one (1004).
    void Select();
    void Activate() { Select(); }

    /// Puts the cells on the clipboard. Cell contents are not pasted anywhere by this host, but
    /// the copy takes the clipboard's place: shapes copied before are gone from it.
    void Copy();

    void Clear();
    void ClearContents();
    void ClearFormats();
    /// Inserts blank cells in the place of the first area: only the area's columns (rows) move.
    void Insert(InsertShift shift = InsertShift::Down);
    /// Deletes the cells of the first area, the cells below (right) closing the gap.
    void Delete(DeleteShift shift = DeleteShift::Up);

    /// The first cell holding `what`, in the search order after the start cell, or null.
    std::shared_ptr<Range> Find(const vb::Variant& what, const FindOptions& options = {}) const;
    /// The host's jump from the first cell to the edge of the data block (Ctrl+arrow).
    std::shared_ptr<Range> End(Direction direction) const;
    /// Sorts the rows of the first area by the column of `key`.
    void Sort(const Range& key, SortOrder order = SortOrder::Ascending, SortHeader header = SortHeader::No);

    /// Defines a workbook name for this range (`Range.Name = "..."`), with the host's rules.
    void setName(const std::string& name);

    /// The user types `text` into the first cell and presses Enter: numbers become numbers.
    /// A locked cell of a protected sheet refuses, with the host's message to the user.
    UserEdit userEnter(const std::string& text);

private:
    std::shared_ptr<Range> make(std::vector<Area> areas, RangeUnit unit = RangeUnit::Cells) const;

    std::shared_ptr<host::Worksheet> sheet_;
    std::vector<Area> areas_;
    RangeUnit unit_;
};

/// `Range.Interior`: the fill of the range's cells.
class CellInterior : public vb::Object {
public:
    explicit CellInterior(std::shared_ptr<const Range> range) : range_(std::move(range)) {}
    std::string typeName() const override { return "Interior"; }
    /// Colour index of the first cell; setting it colours every cell of the range.
    int ColorIndex() const;
    void setColorIndex(int index);

private:
    std::shared_ptr<const Range> range_;
};

/// `Range.Font`: the text colour of the range's cells.
class CellFont : public vb::Object {
public:
    explicit CellFont(std::shared_ptr<const Range> range) : range_(std::move(range)) {}
    std::string typeName() const override { return "Font"; }
    int ColorIndex() const;
    void setColorIndex(int index);

private:
    std::shared_ptr<const Range> range_;
};

} // namespace host
