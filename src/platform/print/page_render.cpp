/*
 * Lays out the printed areas of a sheet and draws them with cairo into a PDF held in memory. For
 * each area the layout gives the page size, scale and origin; the drawing context is then set up
 * so that the painters can work in plain sheet coordinates. The PDF bytes reach the result string
 * through a stream callback, and they are complete only once the document has been finished.
 */
#include "platform/print/page_render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>

#include "platform/host/page_setup.h"
#include "platform/host/worksheet.h"
#include "platform/print/cell_painter.h"
#include "platform/print/shape_painter.h"
#include "platform/vb/error.h"

namespace print {

namespace {

// The closure is the output string handed to PdfDocument; cairo may call this many times, each
// call adding the next piece.
cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

/// Owns the PDF surface and its drawing context for one document.
class PdfDocument {
public:
    // `out` must outlive this object, since cairo keeps its address. The context is made from the
    // surface, so `surface_` has to stay declared before `cr_`.
    PdfDocument(std::string& out, PaperSize first)
        : surface_(cairo_pdf_surface_create_for_stream(appendTo, &out, first.width, first.height)),
          cr_(cairo_create(surface_)) {}
    ~PdfDocument() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    // A copy would destroy the same surface and context a second time.
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    cairo_surface_t* surface() const { return surface_; }
    cairo_t* cr() const { return cr_; }
    /// Writes out what is pending; a failed surface raises the host's print failure.
    void finish() {
        // Finishing flushes the last bytes through the callback, so the status is read only
        // afterwards.
        cairo_surface_finish(surface_);
        if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
            throw vb::VbError(vb::Err::HostError, std::string("PrintOut method of Worksheet class failed: ") +
                                                      cairo_status_to_string(cairo_surface_status(surface_)));
    }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace

PageLayout pageLayout(host::Worksheet& sheet, const host::Area& area) {
    const host::PageSetupState& setup = sheet.PageSetup().state();
    PageLayout layout;
    layout.page = pageSize(setup);
    // A Boolean zoom stands for fitting to pages and gives 1.0; a number is a percentage, so 85
    // gives 0.85.
    layout.scale = setup.Zoom.type() == vb::VarType::Boolean ? 1.0 : setup.Zoom.toDouble() / 100.0;
    layout.area = areaBox(sheet, area);
    layout.originX = setup.LeftMargin;
    layout.originY = setup.TopMargin;
    // Room left between the margins: on a 600 point wide page with margins of 50, an area of 400
    // at scale 0.5 leaves 300, so centring moves the origin from 50 to 200.
    const double spareX = layout.page.width - setup.LeftMargin - setup.RightMargin - layout.area.width * layout.scale;
    const double spareY = layout.page.height - setup.TopMargin - setup.BottomMargin - layout.area.height * layout.scale;
    // An area larger than the room has negative spare space; the zero keeps it at the margin
    // instead of pushing it off the paper.
    if (setup.CenterHorizontally)
        layout.originX += std::max(0.0, spareX / 2);
    if (setup.CenterVertically)
        layout.originY += std::max(0.0, spareY / 2);
    return layout;
}

std::string renderSheetPdf(host::Worksheet& sheet) {
    const std::vector<host::Area> areas = printedAreas(sheet);
    std::string out;
    {
        PdfDocument pdf(out, pageLayout(sheet, areas.front()).page);
        cairo_pdf_surface_set_metadata(pdf.surface(), CAIRO_PDF_METADATA_TITLE, sheet.Name().c_str());
        cairo_pdf_surface_set_metadata(pdf.surface(), CAIRO_PDF_METADATA_CREATOR, "qxrvch");
        for (const host::Area& area : areas) {
            const PageLayout layout = pageLayout(sheet, area);
            // Cairo wants the size set before anything is drawn on the current page.
            cairo_pdf_surface_set_size(pdf.surface(), layout.page.width, layout.page.height);
            cairo_t* cr = pdf.cr();
            cairo_save(cr);
            // The last transform applies first: with the area's left at 100, scale 0.5 and origin
            // 50, a sheet x of 120 lands at 60.
            cairo_translate(cr, layout.originX, layout.originY);
            cairo_scale(cr, layout.scale, layout.scale);
            cairo_translate(cr, -layout.area.left, -layout.area.top);
            // The area's page shows the area alone: what lies beyond its edges, cell overflow
            // and shapes alike, is cut off there, and shapes of other areas stay off this page.
            cairo_rectangle(cr, layout.area.left, layout.area.top, layout.area.width, layout.area.height);
            cairo_clip(cr);
            paintCells(cr, sheet, area, Medium::Paper);
            paintShapes(cr, sheet.Shapes(), Medium::Paper);
            // Drops this area's transforms and clip, which would otherwise carry over to the next
            // page.
            cairo_restore(cr);
            cairo_show_page(cr);
        }
        // Called here because the destructor could not report a failed surface by throwing.
        pdf.finish();
    }
    return out;
}

} // namespace print
