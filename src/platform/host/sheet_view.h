#pragma once
// The window settings the host keeps per sheet: switching sheets in a window brings back each
// sheet's own zoom, view, gridlines and headings.

namespace host {

struct SheetView {
    double Zoom = 100;
    int View = 1;  ///< `WindowView`: 1 normal, 2 page-break preview
    bool DisplayGridlines = true;
    bool DisplayHeadings = true;
    int ScrollRow = 1;
    int ScrollColumn = 1;
    friend bool operator==(const SheetView&, const SheetView&) = default;
};

} // namespace host
