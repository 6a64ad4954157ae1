#pragma once
// The automatic print area of the print-setup form: the cells that take in the visible input
// fields of the active sheet, found by adding up row heights and column widths.

namespace host {
class Worksheet;
}

namespace layout {

/// How far down the search for the bottom row goes: the form's own button looks at fewer
/// rows than the margin setting does.
enum class BottomSearch { AutoButton = 30, MarginSetting = 100 };

/// Sets the print area of `sheet` (the host's active sheet) to the cells from the row and
/// column where the topmost and leftmost field begins to the row and column where the lowest
/// and rightmost field ends. A search that never passes its field edge leaves row or column 1.
void setAutomaticPrintArea(host::Worksheet& sheet, BottomSearch bottom);

} // namespace layout
