/*
 * Paints an area of a worksheet onto a cairo context in layers: gridlines, then cell fills, then
 * texts. The column and row edges are worked out once and shared by the three passes; column c of
 * the area lies between xs[c - area.left] and the edge after it, and rows work the same way.
 * Coordinates are sheet points counted from the sheet's own corner, not the area's, so placing the
 * area on a page or window is up to the context's transformation.
 */
#include "platform/print/cell_painter.h"

#include <cairo.h>

#include <vector>

#include "platform/host/cell_grid.h"
#include "platform/host/range.h"
#include "platform/host/text_layout.h"
#include "platform/host/worksheet.h"
#include "platform/print/palette.h"
#include "platform/print/sheet_geometry.h"
#include "platform/print/text_painter.h"

namespace print {

namespace {

constexpr uint32_t kGridlineColor = 0xC0C0C0;

/// The left edges of the area's columns and the right edge of its last, in sheet points.
std::vector<double> columnEdges(const host::Worksheet& sheet, const host::Area& area) {
    // There is one edge more than there are columns. For columns 3 to 4, with all columns 48 wide,
    // the edges are 96, 144 and 192: the first is the width of columns 1 and 2.
    std::vector<double> edges{sheet.columnsWidthPoints(1, area.left - 1)};
    for (int c = area.left; c <= area.right; ++c)
        edges.push_back(edges.back() + sheet.columnWidthPoints(c));
    return edges;
}

std::vector<double> rowEdges(const host::Worksheet& sheet, const host::Area& area) {
    std::vector<double> edges{sheet.rowsHeightPoints(1, area.top - 1)};
    for (int r = area.top; r <= area.bottom; ++r)
        edges.push_back(edges.back() + sheet.rowHeight(r));
    return edges;
}

void paintInteriors(cairo_t* cr, const host::Worksheet& sheet, const host::Area& area,
                    const std::vector<double>& xs, const std::vector<double>& ys) {
    for (int r = area.top; r <= area.bottom; ++r) {
        for (int c = area.left; c <= area.right; ++c) {
            const int index = sheet.grid().format(r, c).interiorColorIndex;
            // Skipped rather than painted white, which would cover the gridlines drawn before.
            if (index == host::ColorIndexNone)
                continue;
            const Rgb fill = colorIndexRgb(index, kWhite);
            const size_t i = c - area.left, j = r - area.top;
            cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
            cairo_rectangle(cr, xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
            cairo_fill(cr);
        }
    }
}

void paintGridlines(cairo_t* cr, const host::Worksheet& sheet, const host::Area& area,
                    const std::vector<double>& xs, const std::vector<double>& ys) {
    const Rgb line = rgbOf(kGridlineColor);
    cairo_save(cr);
    cairo_set_source_rgb(cr, line.r, line.g, line.b);
    // One pixel at 96 to the inch, in points: 72 / 96 = 0.75.
    cairo_set_line_width(cr, 0.75);
    // A filled cell hides the gridlines around it, as the host shows it: draw the lines cell by
    // cell, on the right and bottom edges of the cells without fill.
    for (int r = area.top; r <= area.bottom; ++r) {
        for (int c = area.left; c <= area.right; ++c) {
            if (sheet.grid().format(r, c).interiorColorIndex != host::ColorIndexNone)
                continue;
            const size_t i = c - area.left, j = r - area.top;
            // Half a pixel inwards, so a one-pixel line covers whole pixels on the screen.
            const double x = xs[i + 1] - 0.375, y = ys[j + 1] - 0.375;
            // With a right edge at 48 the line is centred on 47.625 and covers 47.25 to 48, wholly
            // inside its own cell, so the fill of a neighbour painted later does not cover it.
            cairo_move_to(cr, xs[i], y);
            cairo_line_to(cr, xs[i + 1], y);
            cairo_move_to(cr, x, ys[j]);
            cairo_line_to(cr, x, ys[j + 1]);
        }
    }
    // The loops only gather the path; a single stroke draws it, in one colour and width.
    cairo_stroke(cr);
    cairo_restore(cr);
}

enum class CellAlign { Left, Center, Right };

// Goes by the value's type, not by the text shown, so digits held as a string stand on the left.
// Boolean is tested first, so it is centred whatever isNumeric() says of it.
CellAlign generalAlignment(const vb::Variant& value) {
    if (value.type() == vb::VarType::Boolean)
        return CellAlign::Center;
    if (value.isNumeric() || value.type() == vb::VarType::Date)
        return CellAlign::Right;
    return CellAlign::Left;
}

void paintTexts(cairo_t* cr, host::Worksheet& sheet, const host::Area& area,
                const std::vector<double>& xs, const std::vector<double>& ys) {
    sheet.grid().forEachValue(area, [&](int r, int c, const vb::Variant& value) {
        const std::string text = sheet.Cells(r, c)->Text();
        if (text.empty())
            return;
        const size_t i = c - area.left, j = r - area.top;
        const CellAlign align = generalAlignment(value);
        // Left-aligned text runs on over empty neighbours, as far as the next filled cell.
        double clipRight = xs[i + 1];
        if (align == CellAlign::Left) {
            // With text in column 1, column 2 empty and column 3 filled, `next` stops at 3 and the
            // clip ends at xs[2], the right edge of column 2. If all are empty, `next` ends at
            // area.right + 1, which still picks the last edge.
            int next = c + 1;
            while (next <= area.right && sheet.grid().value(r, next).isEmpty())
                ++next;
            clipRight = xs[next - area.left];
        }
        // Needed for placing right-aligned and centred text: in a cell from 0 to 48, a centred
        // text 20 wide starts at 14. Such text is clipped to its own cell when it is too wide.
        const double width = host::textWidth(text, kCellFontSize);
        double x = xs[i] + kCellPadding;
        if (align == CellAlign::Right)
            x = xs[i + 1] - kCellPadding - width;
        else if (align == CellAlign::Center)
            x = (xs[i] + xs[i + 1] - width) / 2;
        // Measured up from the bottom edge, so in a tall row the text stands at the bottom of the
        // cell.
        const double top = ys[j + 1] - kCellPadding - kCellFontSize;
        // cairo_clip() can only shrink the clip region. Without this save and its restore, the
        // next cell's clip would be cut by this one's and its text would vanish.
        cairo_save(cr);
        cairo_rectangle(cr, xs[i], ys[j], clipRight - xs[i], ys[j + 1] - ys[j]);
        cairo_clip(cr);
        drawTextLine(cr, text, x, top, kCellFontSize, colorIndexRgb(sheet.grid().format(r, c).fontColorIndex, kBlack));
        cairo_restore(cr);
    });
}

} // namespace

void paintCells(cairo_t* cr, host::Worksheet& sheet, const host::Area& area, Medium medium) {
    const std::vector<double> xs = columnEdges(sheet, area);
    const std::vector<double> ys = rowEdges(sheet, area);
    // Gridlines belong to the screen view and follow the sheet's setting; other media do not get
    // them.
    if (medium == Medium::Screen && sheet.view().DisplayGridlines)
        paintGridlines(cr, sheet, area, xs, ys);
    // Fills must come before the texts: a text may run on over an empty neighbour that has a fill,
    // which would otherwise hide it.
    paintInteriors(cr, sheet, area, xs, ys);
    paintTexts(cr, sheet, area, xs, ys);
}

} // namespace print
