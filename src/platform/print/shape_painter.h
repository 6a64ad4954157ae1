#pragma once
// The drawing layer onto paper or screen, in sheet points: pictures, tool-button shapes and
// fields, in the sheet's stacking order. On paper only what the host prints goes: visible
// shapes marked printed; a field shows its text, its frame when it has a single one and its
// back colour when its back is opaque. The screen shows every visible shape, with the
// three-dimensional edges of fields without a frame.

#include "platform/print/medium.h"

typedef struct _cairo cairo_t;

namespace host {
class Field;
class Shape;
class ShapeCollection;
} // namespace host

namespace print {

struct Box;

/// Whether the shape goes onto this medium at all.
bool appearsOn(const host::Shape& shape, Medium medium);

/// Draws every shape of the collection that appears on the medium, back first.
void paintShapes(cairo_t* cr, const host::ShapeCollection& shapes, Medium medium);
/// Draws one shape, whether or not it would appear on the medium.
void paintShape(cairo_t* cr, const host::Shape& shape, Medium medium);
/// Draws a field in the box it occupies: back, text lines from the wrapping model, frame.
void paintField(cairo_t* cr, const host::Field& field, const Box& box, Medium medium);

} // namespace print
