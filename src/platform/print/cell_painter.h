#pragma once
// Cells of an area: interiors in their colour, the screen's gridlines, and the cell texts in
// their font colour, drawn in sheet points (the user space's origin is A1's top left corner).

#include "platform/host/address.h"
#include "platform/print/medium.h"

typedef struct _cairo cairo_t;

namespace host {
class Worksheet;
}

namespace print {

/// The host's standard cell font size, whose half-width advance is the width of "0" that
/// column widths are counted in (7 pixels).
inline constexpr double kCellFontSize = 10.5;
/// The gap between a cell's edge and its text, on each side and at the bottom.
inline constexpr double kCellPadding = 1.5;

void paintCells(cairo_t* cr, host::Worksheet& sheet, const host::Area& area, Medium medium);

} // namespace print
