/*
 * Draws simple button pictures from formulas instead of stored images. A shape is a test of
 * whether a point lies inside it; `paint` runs that test over the picture and sets the pixels that
 * pass, leaving the others as they were. Shapes are measured from the picture's real size, so they
 * scale with it.
 */
#include "platform/forms/artwork.h"

#include <algorithm>
#include <cmath>

#include "platform/vb/picture.h"

namespace forms::artwork {

namespace {

/// 0xRRGGBB and an alpha as the picture's 0xAABBGGRR.
uint32_t pixel(uint32_t rgb, uint32_t alpha = 0xFF) {
    uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // Red and blue trade places: 0x112233 becomes 0xFF332211 when opaque.
    return (alpha << 24) | (b << 16) | (g << 8) | r;
}

// Moves each channel the given share of its way to 255: at 0.35, 0 becomes 89 (89.25 cut down) and
// 255 stays.
uint32_t lighten(uint32_t rgb, double amount) {
    auto part = [&](int shift) {
        double v = (rgb >> shift) & 0xFF;
        return static_cast<uint32_t>(std::clamp(v + (255 - v) * amount, 0.0, 255.0)) << shift;
    };
    return part(16) | part(8) | part(0);
}

/// Paints every pixel for which `inside(x, y)` holds, sampled at the pixel's centre.
template <class Inside, class Colour>
void paint(vb::Picture& p, Inside inside, Colour colour) {
    for (int y = 0; y < p.pixelHeight(); ++y)
        for (int x = 0; x < p.pixelWidth(); ++x)
            if (inside(x + 0.5, y + 0.5)) p.setPixel(x, y, colour(x, y));
}

// At least one pixel each way, which also keeps the divisions by width and height in the shapes
// away from zero.
std::shared_ptr<vb::Picture> blank(int width, int height) {
    return std::make_shared<vb::Picture>(std::max(width, 1), std::max(height, 1));
}

} // namespace

std::shared_ptr<vb::Picture> solid(int width, int height, uint32_t rgb) {
    auto p = blank(width, height);
    paint(*p, [](double, double) { return true; }, [&](int, int) { return pixel(rgb); });
    return p;
}

std::shared_ptr<vb::Picture> face(int width, int height, uint32_t rgb, int radius) {
    auto p = blank(width, height);
    // Capping the radius at half the shorter side keeps the lower bound of the clamps below from
    // passing the upper one.
    const double w = p->pixelWidth(), h = p->pixelHeight(), r = std::min<double>(radius, std::min(w, h) / 2);
    auto inside = [&](double x, double y) {
        // (cx, cy) is the nearest point of the rectangle inset by r, so only corners are cut. With
        // 20 by 20 and r = 5, the corner pixel (0.5, 0.5) is measured from (5, 5): 40.5 exceeds 25
        // and it is left out, while (10.5, 0.5) gives 20.25 and is painted.
        double cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    // Lightest at the top row (0.35), fading to almost the plain colour at the bottom.
    auto colour = [&](int, int y) { return pixel(lighten(rgb, 0.35 * (1 - y / h))); };
    paint(*p, inside, colour);
    return p;
}

std::shared_ptr<vb::Picture> arrow(int width, int height, uint32_t rgb, Direction direction) {
    auto p = blank(width, height);
    const double w = p->pixelWidth(), h = p->pixelHeight();
    auto inside = [&](double x, double y) {
        // Work in the frame of an arrow pointing right: u along it, v across it, both 0..1.
        double u = x / w, v = y / h;
        switch (direction) {
        case Direction::Left: u = 1 - u; break;
        // Screen y grows downwards, so it is flipped to put the tip at the top.
        case Direction::Up: u = 1 - y / h; v = x / w; break;
        case Direction::Down: u = y / h; v = x / w; break;
        case Direction::Right: break;
        }
        if (u < 0.1 || u > 0.9) return false;
        if (u < 0.5) return v > 0.38 && v < 0.62;           // the shaft
        // Half the head's width shrinks from 0.44 at u = 0.5 to nothing at the tip, u = 0.9.
        return std::abs(v - 0.5) < (0.9 - u) * 1.1;        // the head
    };
    paint(*p, inside, [&](int, int) { return pixel(rgb); });
    return p;
}

std::shared_ptr<vb::Picture> sign(int width, int height, uint32_t rgb, Sign which) {
    auto p = blank(width, height);
    // `t` is half a stroke's thickness: 9 on a 100 by 100 picture, for a bar 18 pixels thick.
    const double w = p->pixelWidth(), h = p->pixelHeight(), t = std::min(w, h) * 0.09;
    auto inside = [&](double x, double y) {
        bool bar = std::abs(y - h / 2) < t && x > w * 0.22 && x < w * 0.78;
        bool stem = std::abs(x - w / 2) < t && y > h * 0.22 && y < h * 0.78;
        return bar || (which == Sign::Plus && stem);
    };
    paint(*p, inside, [&](int, int) { return pixel(rgb); });
    return p;
}

std::shared_ptr<vb::Picture> circledCross(int width, int height, uint32_t rgb, uint32_t groundRgb) {
    // The ground is laid first because the cross is not painted: it is a gap in the disc through
    // which the ground shows.
    auto p = solid(width, height, groundRgb);
    const double w = p->pixelWidth(), h = p->pixelHeight(), r = std::min(w, h) * 0.3;
    auto inside = [&](double x, double y) {
        double dx = x - w / 2, dy = y - h / 2;
        if (dx * dx + dy * dy > r * r) return false;
        // |dx| equals |dy| on both diagonals, so one test covers both strokes; the second ends
        // them short of the disc's rim.
        bool onCross = std::abs(std::abs(dx) - std::abs(dy)) < r * 0.25 && std::abs(dx) < r * 0.6;
        return !onCross;
    };
    paint(*p, inside, [&](int, int) { return pixel(rgb); });
    return p;
}

} // namespace forms::artwork
