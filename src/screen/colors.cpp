/*
 * Scales colour channels from 0..1 to two hex digits each; OLE colours are resolved to channels
 * first.
 */
#include "screen/colors.h"

#include <cmath>
#include <cstdio>

#include "platform/print/palette.h"

namespace screen {

std::string cssColor(const print::Rgb& rgb) {
    // 0.5 gives 127.5, which rounds to 128, "80".
    auto channel = [](double v) { return static_cast<unsigned>(std::lround(v * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(rgb.r), channel(rgb.g), channel(rgb.b));
    return text;
}

std::string cssOleColor(uint32_t color) { return cssColor(print::oleColorRgb(color)); }

} // namespace screen
