/*
 * Converts between cells and points, and works out which cells a printout covers. areaBox adds up
 * column widths and row heights from A1, while columnReaching and rowReaching go the other way by
 * walking the edges until one reaches the given point. printedAreas uses usedArea both as the
 * fallback and as the limit for whole rows and columns. Rows and columns count from 1.
 */
#include "platform/print/sheet_geometry.h"

#include <algorithm>

#include "platform/host/cell_grid.h"
#include "platform/host/page_setup.h"
#include "platform/host/worksheet.h"

namespace print {

// An area starting at C3 has its left edge after columns 1 to 2 and its top after rows 1 to 2.
Box areaBox(const host::Worksheet& sheet, const host::Area& area) {
    return {sheet.columnsWidthPoints(1, area.left - 1), sheet.rowsHeightPoints(1, area.top - 1),
            sheet.columnsWidthPoints(area.left, area.right), sheet.rowsHeightPoints(area.top, area.bottom)};
}

host::Area usedArea(const host::Worksheet& sheet) {
    const auto& cells = sheet.grid().cells();
    if (cells.empty())
        return {};
    // Starts inside out, so the first cell sets all four sides. Cells B2 and D5 end up as rows 2
    // to 5 and columns 2 to 4.
    host::Area used{host::MaxRows, host::MaxColumns, 1, 1};
    for (const auto& [key, cell] : cells) {
        used.top = std::min(used.top, key.row);
        used.bottom = std::max(used.bottom, key.row);
        used.left = std::min(used.left, key.column);
        used.right = std::max(used.right, key.column);
    }
    return used;
}

std::vector<host::Area> printedAreas(host::Worksheet& sheet) {
    const std::string& printArea = sheet.PageSetup().PrintArea();
    const host::Area used = usedArea(sheet);
    if (printArea.empty())
        return {used};
    std::vector<host::Area> areas = host::parseAddress(printArea);
    // With a used range ending at row 40, whole columns are cut to end at row 40. Taking the
    // maximum with the area's own start keeps it from ending before it begins.
    for (host::Area& a : areas) {
        if (a.wholeColumns())
            a.bottom = std::max(used.bottom, a.top);
        if (a.wholeRows())
            a.right = std::max(used.right, a.left);
    }
    return areas;
}

namespace {

template <class Size>
int indexReaching(double extent, int last, Size size) {
    // With columns 48 points wide, an extent of 100 passes the edges 48 and 96 and gives column 3,
    // while exactly 96 gives column 2. The loop stops short of `last`, which is the answer for
    // anything farther out.
    double edge = 0;
    for (int i = 1; i < last; ++i) {
        edge += size(i);
        if (edge >= extent)
            return i;
    }
    return last;
}

} // namespace

int columnReaching(const host::Worksheet& sheet, double x) {
    return indexReaching(x, host::MaxColumns, [&](int c) { return sheet.columnWidthPoints(c); });
}

int rowReaching(const host::Worksheet& sheet, double y) {
    return indexReaching(y, host::MaxRows, [&](int r) { return sheet.rowHeight(r); });
}

} // namespace print
