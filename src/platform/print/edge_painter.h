#pragma once
// Backs, one-pixel frames and the three-dimensional edges of controls, shared by the sheet's
// fields and the forms' controls.

#include "platform/print/palette.h"

typedef struct _cairo cairo_t;

namespace print {

struct Box;

/// A frame line is one pixel wide on the screen.
inline constexpr double kHairline = 0.75;

void fillBox(cairo_t* cr, const Box& box, Rgb color, double alpha = 1);
/// A one-pixel frame `inset` points inside the box.
void strokeBox(cairo_t* cr, const Box& box, Rgb color, double inset = 0);
/// One ring of a three-dimensional edge: `topLeft` along the top and left, `bottomRight`
/// along the bottom and right.
void edgeRing(cairo_t* cr, const Box& box, double inset, Rgb topLeft, Rgb bottomRight);
/// The forms library's special effect (flat 0, raised 1, sunken 2, etched 3, bump 6).
void paintSpecialEffect(cairo_t* cr, const Box& box, int effect);

} // namespace print
