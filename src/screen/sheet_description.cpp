/*
 * Turns a worksheet into the JSON the page draws: describeSheet() first fixes the area to lay out,
 * and the fills and texts are then gathered over that same area, so their row and column numbers
 * fit the lists of heights and widths. Shapes are added apart from the grid, and a shape's kind
 * tells which further keys it has. Pictures go in as ids from the PictureTable, not as data.
 */
#include "screen/sheet_description.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/host/cell_grid.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/text_layout.h"
#include "platform/host/worksheet.h"
#include "platform/print/cell_painter.h"
#include "platform/print/palette.h"
#include "platform/print/shape_painter.h"
#include "platform/print/sheet_geometry.h"
#include "platform/print/sheet_snapshot.h"
#include "platform/vb/utf8.h"
#include "screen/colors.h"
#include "screen/picture_table.h"

namespace screen {

namespace {

using nlohmann::json;

/// The grid the page lays out reaches past what the sheet holds, so the window looks filled.
constexpr double kMinGridWidth = 960;
constexpr double kMinGridHeight = 640;
constexpr double kGridMargin = 200;
/// The most of a sheet the page lays out: enough for any voucher, and within what a browser
/// draws on one canvas.
constexpr int kMostRows = 1000;
// Larger sheets are cut at these caps: whatever lies beyond row 1000 or column 256 gets no sizes,
// fills or texts.
constexpr int kMostColumns = 256;

const char* alignOf(const vb::Variant& value) {
    if (value.type() == vb::VarType::Boolean) return "center";
    if (value.isNumeric() || value.type() == vb::VarType::Date) return "right";
    return "left";
}

// Joins neighbouring cells of one colour in a row into one run. Columns 1 to 5 with indexes none,
// 6, 6, none, 3 give the runs 2 to 3 and 5 to 5; uncoloured stretches give nothing.
json describeFillRuns(const host::Worksheet& sheet, const host::Area& area) {
    json runs = json::array();
    for (int r = area.top; r <= area.bottom; ++r) {
        int start = 0, index = host::ColorIndexNone;
        auto flush = [&](int end) {
            if (index != host::ColorIndexNone)
                runs.push_back({{"row", r}, {"from", start}, {"to", end},
                                {"fill", cssColor(print::colorIndexRgb(index, print::kWhite))}});
        };
        for (int c = area.left; c <= area.right; ++c) {
            const int here = sheet.grid().format(r, c).interiorColorIndex;
            if (here == index) continue;
            // The run that ends is the one before c, so it must be written out before start and
            // index move on.
            flush(c - 1);
            start = c;
            index = here;
        }
        // Closes the run that reaches the right edge, which no colour change would end.
        flush(area.right);
    }
    return runs;
}

json describeTexts(host::Worksheet& sheet, const host::Area& area) {
    json cells = json::array();
    sheet.grid().forEachValue(area, [&](int r, int c, const vb::Variant& value) {
        // The shown text decides, not the value: a value whose text comes out empty is left out.
        const std::string text = sheet.Cells(r, c)->Text();
        if (text.empty()) return;
        const char* align = alignOf(value);
        // Left-aligned text runs on over empty neighbours, as far as the next filled cell.
        int last = c;
        // With text in column 2, the next value in column 5 and the area ending at 8, through is
        // 4. A neighbour holding a value stops the run even if its shown text is empty. The
        // string_view makes this a comparison of characters, not of pointers.
        if (align == std::string_view("left"))
            while (last < area.right && sheet.grid().value(r, last + 1).isEmpty()) ++last;
        cells.push_back({{"row", r}, {"column", c}, {"text", text}, {"align", align}, {"through", last},
                         {"color", cssColor(print::colorIndexRgb(sheet.grid().format(r, c).fontColorIndex,
                                                                 print::kBlack))}});
    });
    return cells;
}

json describeField(const host::Field& field) {
    const std::string shown = field.PasswordChar().empty()
                                  ? field.Text()
                                  : [&] {
                                        std::string masked;
                                        // Counts code points, not bytes: three Chinese characters
                                        // take nine bytes in UTF-8 but give three marks.
                                        for (size_t i = 0, n = vb::toCodePoints(field.Text()).size(); i < n; ++i)
                                            masked += field.PasswordChar();
                                        return masked;
                                    }();
    const char* align = field.TextAlign() == host::fmTextAlignCenter  ? "center"
                        : field.TextAlign() == host::fmTextAlignRight ? "right"
                                                                      : "left";
    // A null back or border tells the page to draw none. The text starts at the inner margin,
    // moved right by the selection margin's width when the field has one. For a password field,
    // lines holds one masked line.
    return {
        {"text", field.Text()},
        {"lines", field.PasswordChar().empty() ? json(field.lines()) : json::array({shown})},
        {"fontSize", field.Font().Size()},
        {"bold", field.Font().Bold()},
        {"color", cssOleColor(field.ForeColor())},
        {"back", field.BackStyle() == host::fmBackStyleOpaque ? json(cssOleColor(field.BackColor())) : json(nullptr)},
        {"border", field.BorderStyle() == host::fmBorderStyleSingle ? json(cssOleColor(field.BorderColor()))
                                                                    : json(nullptr)},
        {"effect", field.SpecialEffect()},
        {"align", align},
        {"password", !field.PasswordChar().empty()},
        {"multiLine", field.MultiLine()},
        {"maxLength", field.MaxLength()},
        {"locked", field.Locked()},
        {"enabled", field.Enabled()},
        {"focus", field.hasFocus()},
        {"selStart", field.SelStart()},
        {"selLength", field.SelLength()},
        {"caret", field.caret()},
        {"textLeft", host::kFieldInnerMargin + (field.SelectionMargin() ? host::kSelectionMarginWidth : 0)},
        {"textTop", host::kFieldInnerMargin},
        {"textWidth", field.textAreaWidth()},
    };
}

// The common keys are set for whatever shape comes in; a type outside the cases below gets no
// kind.
json describeShape(const host::Shape& shape, PictureTable& pictures) {
    json j = {{"name", shape.Name()},      {"left", shape.Left()},   {"top", shape.Top()},
              {"width", shape.Width()},    {"height", shape.Height()}, {"macro", shape.OnAction()}};
    switch (shape.Type()) {
    case host::ShapeType::Picture:
    case host::ShapeType::LinkedPicture:
        j["kind"] = "picture";
        j["picture"] = pictures.idOf(shape.Picture());
        break;
    case host::ShapeType::AutoShape:
        j["kind"] = "button";
        j["text"] = shape.Text();
        j["shadow"] = shape.ShadowType() != 0;
        // Transparency 0.25 gives opacity 0.75; the clamp keeps the result between 0 and 1 for
        // values outside that range.
        j["opacity"] = 1 - std::clamp(shape.FillTransparency(), 0.0, 1.0);
        break;
    case host::ShapeType::OLEControlObject: {
        auto ole = shape.OLEObject();
        auto field = ole ? ole->field() : nullptr;
        if (!field) {
            j["kind"] = "control";
            break;
        }
        j["kind"] = "field";
        j["label"] = displayName(shape.Name());
        j["field"] = describeField(*field);
        break;
    }
    }
    return j;
}

} // namespace

std::string displayName(const std::string& fieldName) {
    // With "_a_1" the bar is at 0 and the whole name is kept, since the part before it would be an
    // empty label.
    const size_t bar = fieldName.find('_');
    return bar == 0 || bar == std::string::npos ? fieldName : fieldName.substr(0, bar);
}

json describeSheet(host::Worksheet& sheet, PictureTable& pictures) {
    const print::SnapshotExtent extent = print::snapshotExtent(sheet);
    // An extent 500 points wide gives max(700, 960) = 960, and one of 900 gives 1100.
    const double width = std::max(extent.width + kGridMargin, kMinGridWidth);
    const double height = std::max(extent.height + kGridMargin, kMinGridHeight);
    const host::Area area{1, 1, std::min(print::rowReaching(sheet, height), kMostRows),
                          std::min(print::columnReaching(sheet, width), kMostColumns)};

    json columns = json::array(), rows = json::array();
    // Entry i of each list, counted from 0, belongs to column or row i + 1, as the area starts at
    // 1.
    for (int c = 1; c <= area.right; ++c) columns.push_back(sheet.columnWidthPoints(c));
    for (int r = 1; r <= area.bottom; ++r) rows.push_back(sheet.rowHeight(r));

    json shapes = json::array();
    // The order of the items is kept, because the page stacks the shapes by it.
    for (const auto& shape : sheet.Shapes().items())
        if (print::appearsOn(*shape, print::Medium::Screen)) shapes.push_back(describeShape(*shape, pictures));

    const host::SheetView& view = sheet.view();
    return {
        {"name", sheet.Name()},
        {"zoom", view.Zoom},
        {"gridlines", view.DisplayGridlines},
        {"headings", view.DisplayHeadings},
        {"scrollRow", view.ScrollRow},
        {"scrollColumn", view.ScrollColumn},
        {"cellFontSize", print::kCellFontSize},
        {"cellPadding", print::kCellPadding},
        {"columns", std::move(columns)},
        {"rows", std::move(rows)},
        {"fills", describeFillRuns(sheet, area)},
        {"cells", describeTexts(sheet, area)},
        {"shapes", std::move(shapes)},
    };
}

} // namespace screen
