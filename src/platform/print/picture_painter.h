#pragma once
// Runtime pictures onto a cairo surface, stretched over the box their shape or control gives.

typedef struct _cairo cairo_t;

namespace vb {
class Picture;
}

namespace print {

struct Box;

void paintPicture(cairo_t* cr, const vb::Picture& picture, const Box& box);

} // namespace print
