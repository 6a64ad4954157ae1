/*
 * Draws flat backs, one-pixel frames and two-ring bevels on a cairo context. paintSpecialEffect
 * picks the colours and calls edgeRing twice, the second ring one hairline further in; an effect
 * it doesn't list draws nothing. The functions leave their colour on the context and set no clip,
 * so callers set their own before drawing on.
 */
#include "platform/print/edge_painter.h"

#include <cairo.h>

#include "platform/print/sheet_geometry.h"

namespace print {

void fillBox(cairo_t* cr, const Box& b, Rgb color, double alpha) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
    cairo_rectangle(cr, b.left, b.top, b.width, b.height);
    cairo_fill(cr);
}

void strokeBox(cairo_t* cr, const Box& b, Rgb color, double inset) {
    // Cairo centres a stroke on its path, so half a line width more puts the whole line inside the
    // box: inset 0 covers 0 to 0.75 points.
    const double d = inset + kHairline / 2;
    if (b.width <= 2 * d || b.height <= 2 * d)
        return;
    cairo_set_source_rgb(cr, color.r, color.g, color.b);
    cairo_set_line_width(cr, kHairline);
    cairo_rectangle(cr, b.left + d, b.top + d, b.width - 2 * d, b.height - 2 * d);
    cairo_stroke(cr);
}

void edgeRing(cairo_t* cr, const Box& b, double inset, Rgb topLeft, Rgb bottomRight) {
    const double d = inset + kHairline / 2;
    const double l = b.left + d, t = b.top + d, r = b.right() - d, btm = b.bottom() - d;
    cairo_set_line_width(cr, kHairline);
    cairo_set_source_rgb(cr, topLeft.r, topLeft.g, topLeft.b);
    cairo_move_to(cr, l, btm);
    cairo_line_to(cr, l, t);
    cairo_line_to(cr, r, t);
    cairo_stroke(cr);
    // Drawn second, so this colour wins at the top right and bottom left corners, where both
    // halves end.
    cairo_set_source_rgb(cr, bottomRight.r, bottomRight.g, bottomRight.b);
    cairo_move_to(cr, r, t);
    cairo_line_to(cr, r, btm);
    cairo_line_to(cr, l, btm);
    cairo_stroke(cr);
}

void paintSpecialEffect(cairo_t* cr, const Box& b, int effect) {
    const Rgb shadow = rgbOf(0x808080), dark = rgbOf(0x404040), light = rgbOf(0xD4D0C8);
    switch (effect) {
    case 2: // sunken
        edgeRing(cr, b, 0, shadow, kWhite);
        edgeRing(cr, b, kHairline, dark, light);
        break;
    case 1: // raised
        edgeRing(cr, b, 0, light, dark);
        edgeRing(cr, b, kHairline, kWhite, shadow);
        break;
    case 3: // etched
        edgeRing(cr, b, 0, shadow, kWhite);
        edgeRing(cr, b, kHairline, kWhite, shadow);
        break;
    case 6: // bump
        edgeRing(cr, b, 0, kWhite, shadow);
        edgeRing(cr, b, kHairline, shadow, kWhite);
        break;
    default:
        break;
    }
}

} // namespace print
