#pragma once
// A sheet's printout as the host lays it out: one page per printed area, of the page setup's
// paper and orientation; the area's top left cell starts at the top and left margins (centred
// between the margins when the page setup says so) and everything is scaled by the page zoom.
// The area's cells print, and the shapes that print and lie within the area stand where they
// lie relative to its top left corner, clipped to the area: a field across the area's edge is
// cut at the edge, and one outside it does not print on that page.

#include <string>

#include "platform/host/address.h"
#include "platform/print/paper_size.h"
#include "platform/print/sheet_geometry.h"

namespace host {
class Worksheet;
}

namespace print {

/// Where one printed area goes on its page.
struct PageLayout {
    PaperSize page;
    /// The page zoom as a factor; a page fitted to a number of pages prints at 100%.
    double scale = 1;
    /// Where the area's top left corner lands on the page, in points from the paper's corner.
    double originX = 0;
    double originY = 0;
    /// The printed area on the sheet.
    Box area;
};

PageLayout pageLayout(host::Worksheet& sheet, const host::Area& area);

/// The whole printout of the sheet as a PDF document.
std::string renderSheetPdf(host::Worksheet& sheet);

} // namespace print
