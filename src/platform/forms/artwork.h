#pragma once
// Pictures the dialogs show, drawn by the program rather than kept as files: button faces for
// picture buttons, arrows, plus and minus signs, the clear mark's cross, plain fills. Colours
// are 0xRRGGBB; sizes in pixels, as the forms' designs give them.

#include <cstdint>
#include <memory>

namespace vb {
class Picture;
}

namespace forms::artwork {

enum class Direction { Up, Down, Left, Right };
enum class Sign { Plus, Minus };

/// A rectangle filled with one colour.
std::shared_ptr<vb::Picture> solid(int width, int height, uint32_t rgb);
/// A rounded button face, lighter at the top; `radius` in pixels.
std::shared_ptr<vb::Picture> face(int width, int height, uint32_t rgb, int radius = 6);
/// An arrow filling most of the picture, pointing `direction`, on a transparent ground.
std::shared_ptr<vb::Picture> arrow(int width, int height, uint32_t rgb, Direction direction);
/// A plus or minus sign on a transparent ground.
std::shared_ptr<vb::Picture> sign(int width, int height, uint32_t rgb, Sign which);
/// A circled cross (the search box's clear mark) on `groundRgb`.
std::shared_ptr<vb::Picture> circledCross(int width, int height, uint32_t rgb, uint32_t groundRgb);

} // namespace forms::artwork
