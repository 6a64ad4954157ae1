#pragma once
// Where cells lie on a sheet, in points from the top left corner of A1, and which cells a
// printout covers.

#include <vector>

#include "platform/host/address.h"

namespace host {
class Worksheet;
}

namespace print {

/// A rectangle in points.
struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

/// The rectangle an area of cells covers on the sheet.
Box areaBox(const host::Worksheet& sheet, const host::Area& area);

/// The cells that hold something (a value or a format of their own), A1 alone when none do;
/// the host's used range.
host::Area usedArea(const host::Worksheet& sheet);

/// The areas a printout covers, one page each: the print area's areas, or the used range
/// when the sheet has no print area. Whole rows and columns end where the used range ends.
std::vector<host::Area> printedAreas(host::Worksheet& sheet);

/// The column whose right edge is the first at or beyond `x` points (at least 1, at most the
/// grid's last); the same for rows and `y`.
int columnReaching(const host::Worksheet& sheet, double x);
int rowReaching(const host::Worksheet& sheet, double y);

} // namespace print
