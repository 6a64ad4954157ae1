/*
 * Draws a sheet's shapes in the order of their collection, skipping those that do not belong on
 * the medium and choosing a routine by shape type. Pictures go to paintPicture, auto shapes become
 * a box with centred text, and controls go to paintField when their OLE object has a field; other
 * types draw nothing. Text lines are measured by the host's layout functions, spaced by
 * kLinePitchPerSize and clipped to the box. Each clip sits between cairo_save and cairo_restore,
 * so it does not carry over to the next shape.
 */
#include "platform/print/shape_painter.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/text_layout.h"
#include "platform/print/edge_painter.h"
#include "platform/print/palette.h"
#include "platform/print/picture_painter.h"
#include "platform/print/sheet_geometry.h"
#include "platform/print/text_painter.h"
#include "platform/vb/utf8.h"

namespace print {

namespace {

/// The text size of tool-button shapes.
constexpr double kShapeFontSize = 9;
constexpr double kShadowOffset = 3;

Box boxOf(const host::Shape& shape) { return {shape.Left(), shape.Top(), shape.Width(), shape.Height()}; }

/// What the field shows: its text, or one password character for each of its characters.
std::vector<std::string> shownLines(const host::Field& field) {
    if (field.PasswordChar().empty())
        return field.lines();
    // The mask has one mark per code point, not per byte: "né" takes three bytes in UTF-8 but
    // gives two marks. It is laid out afresh as a single line, since the field's own lines would
    // show the real text.
    std::string masked;
    for (size_t i = 0, n = vb::toCodePoints(field.Text()).size(); i < n; ++i)
        masked += field.PasswordChar();
    return host::layoutLines(masked, field.Font().Size(), field.textAreaWidth(), host::WrapMode::SingleLine);
}

void paintAutoShape(cairo_t* cr, const host::Shape& shape) {
    const Box b = boxOf(shape);
    // A transparency of 0.25 gives an alpha of 0.75, and values outside 0 to 1 are clamped. Only
    // the white fill is given this alpha, not the shadow or the frame.
    const double alpha = 1 - std::clamp(shape.FillTransparency(), 0.0, 1.0);
    // The shadow goes down first so that the box covers all of it but a strip along the right and
    // bottom; a transparent fill lets more of it through.
    if (shape.ShadowType() != 0)
        fillBox(cr, {b.left + kShadowOffset, b.top + kShadowOffset, b.width, b.height}, rgbOf(0x808080));
    fillBox(cr, b, kWhite, alpha);
    strokeBox(cr, b, kBlack);
    if (shape.Text().empty())
        return;
    cairo_save(cr);
    cairo_rectangle(cr, b.left, b.top, b.width, b.height);
    cairo_clip(cr);
    const auto lines = host::layoutLines(shape.Text(), kShapeFontSize,
                                         std::max(0.0, b.width - 2 * host::kFieldInnerMargin), host::WrapMode::Wrap);
    // Centres the block of lines. Text taller than the box makes the offset negative, so it starts
    // above the box and the clip cuts the same height at both ends.
    double top = b.top + (b.height - kShapeFontSize * kLinePitchPerSize * lines.size()) / 2;
    for (const std::string& line : lines) {
        // Lines were wrapped to the width less both margins, so centring over the full width still
        // leaves the margins free.
        const double x = b.left + (b.width - host::textWidth(line, kShapeFontSize)) / 2;
        drawTextLine(cr, line, x, top, kShapeFontSize, kBlack);
        top += kShapeFontSize * kLinePitchPerSize;
    }
    cairo_restore(cr);
}

} // namespace

bool appearsOn(const host::Shape& shape, Medium medium) {
    if (!shape.Visible())
        return false;
    return medium == Medium::Screen || shape.PrintObject();
}

void paintField(cairo_t* cr, const host::Field& field, const Box& b, Medium medium) {
    cairo_save(cr);
    if (field.BackStyle() == host::fmBackStyleOpaque)
        fillBox(cr, b, oleColorRgb(field.BackColor()));

    const double size = field.Font().Size();
    const double left = b.left + host::kFieldInnerMargin + (field.SelectionMargin() ? host::kSelectionMarginWidth : 0);
    // This width comes from the field, not from `b`: a caller passing a box of another width moves
    // the frame's right edge, but not where centred or right-aligned text falls.
    const double width = field.textAreaWidth();
    const Rgb ink = oleColorRgb(field.ForeColor());
    const FontWeight weight = field.Font().Bold() ? FontWeight::Bold : FontWeight::Regular;
    // The inner save holds the text clip alone. It is undone before the frame or edges are drawn,
    // so that their lines are not cut off at the box.
    cairo_save(cr);
    cairo_rectangle(cr, b.left, b.top, b.width, b.height);
    cairo_clip(cr);
    double top = b.top + host::kFieldInnerMargin;
    for (const std::string& line : shownLines(field)) {
        double x = left;
        if (field.TextAlign() == host::fmTextAlignCenter)
            x += (width - host::textWidth(line, size)) / 2;
        else if (field.TextAlign() == host::fmTextAlignRight)
            x += width - host::textWidth(line, size);
        drawTextLine(cr, line, x, top, size, ink, weight);
        top += size * kLinePitchPerSize;
    }
    cairo_restore(cr);

    // A single frame takes precedence: a field that has one gets no special effect, even on the
    // screen.
    if (field.BorderStyle() == host::fmBorderStyleSingle)
        strokeBox(cr, b, oleColorRgb(field.BorderColor()));
    else if (medium == Medium::Screen)
        paintSpecialEffect(cr, b, field.SpecialEffect());
    cairo_restore(cr);
}

void paintShape(cairo_t* cr, const host::Shape& shape, Medium medium) {
    switch (shape.Type()) {
    case host::ShapeType::Picture:
    case host::ShapeType::LinkedPicture:
        if (shape.Picture())
            paintPicture(cr, *shape.Picture(), boxOf(shape));
        break;
    case host::ShapeType::AutoShape:
        paintAutoShape(cr, shape);
        break;
    case host::ShapeType::OLEControlObject:
        if (auto ole = shape.OLEObject())
            if (auto field = ole->field())
                paintField(cr, *field, boxOf(shape), medium);
        break;
    }
}

void paintShapes(cairo_t* cr, const host::ShapeCollection& shapes, Medium medium) {
    for (const auto& shape : shapes.items())
        if (appearsOn(*shape, medium))
            paintShape(cr, *shape, medium);
}

} // namespace print
