/*
 * Works out how much of a sheet a screen picture must show and paints it to a PNG file.
 * snapshotExtent and snapshotSheet both take their cells from snapshotArea, so the extent reported
 * for an unchanged sheet is the one drawn. Cells are painted before shapes because the shapes lie
 * on top of them.
 */
#include "platform/print/sheet_snapshot.h"

#include <algorithm>

#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/worksheet.h"
#include "platform/print/cell_painter.h"
#include "platform/print/png_canvas.h"
#include "platform/print/shape_painter.h"
#include "platform/print/sheet_geometry.h"

namespace print {

namespace {

host::Area snapshotArea(host::Worksheet& sheet) {
    const host::Area used = usedArea(sheet);
    // Measured from A1 rather than from the first used cell, since the picture's origin is the
    // sheet's corner.
    const Box cells = areaBox(sheet, {1, 1, used.bottom, used.right});
    double right = cells.right(), bottom = cells.bottom();
    for (const auto& shape : sheet.Shapes().items()) {
        if (!appearsOn(*shape, Medium::Screen))
            continue;
        right = std::max(right, shape->Left() + shape->Width());
        bottom = std::max(bottom, shape->Top() + shape->Height());
    }
    // Turns the farthest edges back into cells, so a shape that ends partway through a column
    // brings in that whole column.
    return {1, 1, rowReaching(sheet, bottom), columnReaching(sheet, right)};
}

} // namespace

SnapshotExtent snapshotExtent(host::Worksheet& sheet) {
    const Box box = areaBox(sheet, snapshotArea(sheet));
    return {box.width, box.height};
}

PixelSize snapshotSheet(host::Worksheet& sheet, const std::filesystem::path& path) {
    const host::Area area = snapshotArea(sheet);
    const Box box = areaBox(sheet, area);
    // The canvas rounds up to whole pixels: a box 100 points wide is 133.3 pixels and becomes 134.
    // The size returned below is therefore the canvas's, not one computed from the box.
    PngCanvas canvas(box.width, box.height);
    paintCells(canvas.cr(), sheet, area, Medium::Screen);
    paintShapes(canvas.cr(), sheet.Shapes(), Medium::Screen);
    canvas.save(path);
    return canvas.size();
}

} // namespace print
