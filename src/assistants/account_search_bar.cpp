#include "assistants/account_search_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/vb/picture.h"

namespace assistants {

namespace {

constexpr uint32_t kBar = 0xD4D4D4;
constexpr uint32_t kField = 0xFFFFFF;
constexpr uint32_t kMagnifier = 0x808080;
constexpr uint32_t kGreyCross = 0xA0A0A0;
constexpr uint32_t kRedCross = 0xE03C31;

// The field's top and bottom edge and its corner radius, in pixels.
constexpr double kFieldTop = 8, kFieldBottom = 40, kRadius = 16;

uint32_t opaque(uint32_t rgb) {
    return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

template <class Inside>
void paint(vb::Picture& p, uint32_t rgb, Inside inside) {
    for (int y = 0; y < p.pixelHeight(); ++y)
        for (int x = 0; x < p.pixelWidth(); ++x)
            if (inside(x + 0.5, y + 0.5)) p.setPixel(x, y, opaque(rgb));
}

/// Inside the field running from `left` to `right`, rounded at the ends asked for.
bool inField(double x, double y, double left, double right, bool roundLeft, bool roundRight) {
    if (y < kFieldTop || y > kFieldBottom || x < left || x > right) return false;
    const double cy = std::clamp(y, kFieldTop + kRadius, kFieldBottom - kRadius);
    if (roundLeft && x < left + kRadius) return std::hypot(x - (left + kRadius), y - cy) <= kRadius;
    if (roundRight && x > right - kRadius) return std::hypot(x - (right - kRadius), y - cy) <= kRadius;
    return true;
}

std::shared_ptr<vb::Picture> ground(int w, int h) {
    auto p = std::make_shared<vb::Picture>(w, h);
    paint(*p, kBar, [](double, double) { return true; });
    return p;
}

} // namespace

std::shared_ptr<vb::Picture> searchBarPicture() {
    auto p = ground(864, 48);
    paint(*p, kField, [](double x, double y) { return inField(x, y, 262, 561, true, false); });
    // The magnifier: a ring and its handle.
    paint(*p, kMagnifier, [](double x, double y) {
        const double d = std::hypot(x - 280, y - 22);
        const bool ring = d >= 5.5 && d <= 8;
        const double u = (x - 285) + (y - 27);  // along the handle, down and to the right
        const bool handle = u >= 0 && u <= 12 && std::abs((x - 285) - (y - 27)) <= 2;
        return ring || handle;
    });
    return p;
}

std::shared_ptr<vb::Picture> searchEndPicture(SearchEnd look) {
    auto p = ground(48, 48);
    paint(*p, kField, [](double x, double y) { return inField(x, y, -1, 44, false, true); });
    if (look == SearchEnd::Plain) return p;
    const uint32_t rgb = look == SearchEnd::GreyCross ? kGreyCross : kRedCross;
    paint(*p, rgb, [](double x, double y) {
        const double dx = x - 24, dy = y - 24, r = 10;
        if (dx * dx + dy * dy > r * r) return false;
        // The cross is cut out of the disc, so the field's white shows through it.
        return !(std::abs(std::abs(dx) - std::abs(dy)) < 2.2 && std::abs(dx) < 6);
    });
    return p;
}

} // namespace assistants
