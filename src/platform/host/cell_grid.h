#pragma once
// The sparse cell store of a worksheet. Formats come in layers (cell, row, column, sheet) so that
// colouring every cell of the sheet, which the add-in does on every lock and print, touches one
// value instead of sixteen million cells.

#include <compare>
#include <functional>
#include <map>
#include <string>

#include "platform/host/xl_constants.h"
#include "platform/vb/variant.h"

namespace host {

struct Area;

/// What a cell looks like and whether the sheet lock covers it.
struct CellFormat {
    int interiorColorIndex = ColorIndexNone;
    int fontColorIndex = ColorIndexAutomatic;
    std::string numberFormat = "General";
    bool locked = true;
    friend bool operator==(const CellFormat&, const CellFormat&) = default;
};

/// One stored cell: its value and its own format.
struct Cell {
    vb::Variant value;
    CellFormat format;
};

/// A cell's place, ordered row by row.
struct CellKey {
    int row = 1;
    int column = 1;
    friend auto operator<=>(const CellKey&, const CellKey&) = default;
};

/// Which part of cells `clear` empties.
enum class ClearPart { Everything, Contents, Formats };

class CellGrid {
public:
    /// The stored cells; a cell with neither a value nor a format of its own is not stored.
    const std::map<CellKey, Cell>& cells() const { return cells_; }
    /// The format of the sheet and of whole rows and columns that were formatted as such.
    const CellFormat& sheetFormat() const { return sheetFormat_; }
    const std::map<int, CellFormat>& rowFormats() const { return rowFormats_; }
    const std::map<int, CellFormat>& columnFormats() const { return columnFormats_; }
    void setSheetFormat(const CellFormat& f) { sheetFormat_ = f; }
    void setRowFormat(int row, const CellFormat& f) { rowFormats_[row] = f; }
    void setColumnFormat(int column, const CellFormat& f) { columnFormats_[column] = f; }
    /// Stores a cell as it is (for restoring a saved sheet).
    void setCell(int row, int column, const Cell& cell) { cells_[{row, column}] = cell; }

    vb::Variant value(int row, int column) const;
    void setValue(int row, int column, const vb::Variant& value);
    /// The format in force: the cell's own, else its row's, else its column's, else the sheet's.
    CellFormat format(int row, int column) const;

    /// Changes one part of the format over an area, keeping whole-sheet, whole-row and
    /// whole-column changes in their layer.
    void applyFormat(const Area& area, const std::function<void(CellFormat&)>& change);
    /// Empties values, formats or both over an area.
    void clear(const Area& area, ClearPart part);

    /// Whether any stored cell inside `area` holds a value.
    bool anyValue(const Area& area) const;
    /// Calls `visit` for every cell with a value inside `area`, row by row.
    void forEachValue(const Area& area, const std::function<void(int row, int column, const vb::Variant&)>& visit) const;

    /// Moves every stored cell of rows `area.top`.. and columns `area.left..area.right` down by
    /// `count` rows (negative: up, the cells of the first -count rows being dropped).
    void shiftRows(const Area& area, int count);
    /// The same sideways: columns from `area.left` on, rows `area.top..area.bottom`.
    void shiftColumns(const Area& area, int count);

    /// Takes the stored cell out (for sorting), leaving the place empty.
    Cell take(int row, int column);
    /// Puts a cell back; an empty one with the format its layers give is not stored.
    void put(int row, int column, Cell cell);

private:
    CellFormat layered(int row, int column) const;
    Cell& touch(int row, int column);
    void prune(std::map<CellKey, Cell>::iterator it);

    std::map<CellKey, Cell> cells_;
    std::map<int, CellFormat> rowFormats_;
    std::map<int, CellFormat> columnFormats_;
    CellFormat sheetFormat_;
};

} // namespace host
