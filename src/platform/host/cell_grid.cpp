/*
 * Stores a sheet sparsely: a map of individual cells over three layers of default formats for
 * rows, columns and the whole sheet. Reads fall back to the layers when a cell has no entry. Edits
 * create entries through touch and drop them through prune once they hold no value and look just
 * like their layers. Formatting therefore has to update the layers before the cells, or prune
 * would compare against outdated formats.
 */
#include "platform/host/cell_grid.h"

#include <vector>

#include "platform/host/address.h"

namespace host {

// The first layer found supplies the entire format, row before column before sheet; the layers are
// not merged.
CellFormat CellGrid::layered(int row, int column) const {
    if (auto r = rowFormats_.find(row); r != rowFormats_.end()) return r->second;
    if (auto c = columnFormats_.find(column); c != columnFormats_.end()) return c->second;
    return sheetFormat_;
}

vb::Variant CellGrid::value(int row, int column) const {
    auto it = cells_.find({row, column});
    return it == cells_.end() ? vb::Variant() : it->second.value;
}

CellFormat CellGrid::format(int row, int column) const {
    auto it = cells_.find({row, column});
    return it == cells_.end() ? layered(row, column) : it->second.format;
}

// A new entry starts with the format the cell already showed, so creating it changes nothing
// visible. The reference holds until the entry is erased, which a later prune may do.
Cell& CellGrid::touch(int row, int column) {
    auto [it, added] = cells_.try_emplace({row, column});
    if (added) it->second.format = layered(row, column);
    return it->second;
}

// The iterator may be invalid afterwards, so loops fetch the next one first.
void CellGrid::prune(std::map<CellKey, Cell>::iterator it) {
    if (it->second.value.isEmpty() && it->second.format == layered(it->first.row, it->first.column))
        cells_.erase(it);
}

void CellGrid::setValue(int row, int column, const vb::Variant& value) {
    touch(row, column).value = value;
    // Writing an empty value to an untouched cell creates an entry and removes it again here.
    prune(cells_.find({row, column}));
}

void CellGrid::applyFormat(const Area& area, const std::function<void(CellFormat&)>& change) {
    if (area.wholeRows() && area.wholeColumns()) {
        change(sheetFormat_);
        for (auto& [row, f] : rowFormats_) change(f);
        for (auto& [column, f] : columnFormats_) change(f);
    } else if (area.wholeColumns()) {
        for (int c = area.left; c <= area.right; ++c) {
            // A new column entry begins as a copy of the sheet format, so the change adds to it
            // instead of starting from a plain format.
            auto [it, added] = columnFormats_.try_emplace(c, sheetFormat_);
            change(it->second);
        }
        // A row's own format would otherwise hide the column's new one in that row.
        for (auto& [row, f] : rowFormats_)
            for (int c = area.left; c <= area.right; ++c) touch(row, c);
    } else if (area.wholeRows()) {
        for (int r = area.top; r <= area.bottom; ++r) {
            auto [it, added] = rowFormats_.try_emplace(r, sheetFormat_);
            change(it->second);
        }
    } else {
        // Every cell of the block needs its own entry, because the loop below reaches stored cells
        // only. The cost grows with the size of the area.
        for (int r = area.top; r <= area.bottom; ++r)
            for (int c = area.left; c <= area.right; ++c) touch(r, c);
    }
    // Stored cells carry full formats of their own and must be changed too. After making a column
    // bold, an empty stored cell there usually equals its layer again and is dropped.
    for (auto it = cells_.begin(); it != cells_.end();) {
        auto next = std::next(it);
        if (area.contains(it->first.row, it->first.column)) {
            change(it->second.format);
            prune(it);
        }
        it = next;
    }
}

void CellGrid::clear(const Area& area, ClearPart part) {
    if (part != ClearPart::Contents) {
        CellFormat plain;
        applyFormat(area, [&](CellFormat& f) { f = plain; });
        if (area.wholeColumns())
            for (int c = area.left; c <= area.right; ++c) columnFormats_.erase(c);
        if (area.wholeRows())
            for (int r = area.top; r <= area.bottom; ++r) rowFormats_.erase(r);
    }
    // A second pass is needed because cells with a value survived the pruning in applyFormat, and
    // erasing layer entries may have changed what a cell is compared with.
    for (auto it = cells_.begin(); it != cells_.end();) {
        auto next = std::next(it);
        if (area.contains(it->first.row, it->first.column)) {
            if (part != ClearPart::Formats) it->second.value = vb::Variant();
            prune(it);
        }
        it = next;
    }
}

bool CellGrid::anyValue(const Area& area) const {
    for (const auto& [key, cell] : cells_)
        if (area.contains(key.row, key.column) && !cell.value.isEmpty()) return true;
    return false;
}

// Visits stored cells, so the cost depends on their number and not on the area. The callback must
// not remove the cell it is given, since the loop still stands on it.
void CellGrid::forEachValue(const Area& area,
                            const std::function<void(int, int, const vb::Variant&)>& visit) const {
    for (const auto& [key, cell] : cells_)
        if (area.contains(key.row, key.column) && !cell.value.isEmpty()) visit(key.row, key.column, cell.value);
}

// Moves everything from area.top downwards within the area's columns; area.bottom plays no part. A
// negative count deletes: with top 5 and count -2, rows 5 and 6 are dropped and row 7 becomes row
// 5. Row and column formats stay where they are.
void CellGrid::shiftRows(const Area& area, int count) {
    std::vector<std::pair<CellKey, Cell>> moved;
    for (auto it = cells_.begin(); it != cells_.end();) {
        const CellKey& k = it->first;
        if (k.row >= area.top && k.column >= area.left && k.column <= area.right) {
            if (count > 0 || k.row >= area.top - count) moved.push_back({{k.row + count, k.column}, it->second});
            it = cells_.erase(it);
        } else {
            ++it;
        }
    }
    // Written back only after all are collected, so a moved cell cannot overwrite one not yet
    // read. Cells pushed off the grid are lost.
    for (auto& [k, cell] : moved)
        if (k.row >= 1 && k.row <= MaxRows) cells_[k] = std::move(cell);
}

// The same scheme sideways, limited to the area's rows: with left 3 and count -1, column 3 is
// dropped and column 4 becomes column 3.
void CellGrid::shiftColumns(const Area& area, int count) {
    std::vector<std::pair<CellKey, Cell>> moved;
    for (auto it = cells_.begin(); it != cells_.end();) {
        const CellKey& k = it->first;
        if (k.column >= area.left && k.row >= area.top && k.row <= area.bottom) {
            if (count > 0 || k.column >= area.left - count) moved.push_back({{k.row, k.column + count}, it->second});
            it = cells_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [k, cell] : moved)
        if (k.column >= 1 && k.column <= MaxColumns) cells_[k] = std::move(cell);
}

// Removes the cell and returns it. A cell without an entry comes back empty but with its layered
// format, so put can carry its look elsewhere.
Cell CellGrid::take(int row, int column) {
    auto it = cells_.find({row, column});
    if (it == cells_.end()) return Cell{vb::Variant(), layered(row, column)};
    Cell c = std::move(it->second);
    cells_.erase(it);
    return c;
}

// Replaces value and format together; the entry is dropped if it is empty and matches the layers
// at its new place.
void CellGrid::put(int row, int column, Cell cell) {
    auto [it, added] = cells_.insert_or_assign({row, column}, std::move(cell));
    prune(it);
}

} // namespace host
