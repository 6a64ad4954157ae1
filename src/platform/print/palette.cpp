#include "platform/print/palette.h"

#include <algorithm>
#include <iterator>

namespace print {

namespace {

// The host's default workbook palette, index 1 first.
constexpr uint32_t kPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

struct SystemColor {
    uint32_t index;
    uint32_t rrggbb;
};

// The classic desktop scheme the add-in's forms were drawn for.
constexpr SystemColor kSystemColors[] = {
    {0x00, 0xD4D0C8}, // scroll bars
    {0x01, 0x3A6EA5}, // desktop
    {0x02, 0x0A246A}, // active caption
    {0x03, 0x808080}, // inactive caption
    {0x04, 0xD4D0C8}, // menu bar
    {0x05, 0xFFFFFF}, // window background
    {0x06, 0x000000}, // window frame
    {0x07, 0x000000}, // menu text
    {0x08, 0x000000}, // window text
    {0x09, 0xFFFFFF}, // caption text
    {0x0A, 0xD4D0C8}, // active border
    {0x0B, 0xD4D0C8}, // inactive border
    {0x0C, 0x808080}, // application workspace
    {0x0D, 0x0A246A}, // highlight
    {0x0E, 0xFFFFFF}, // highlight text
    {0x0F, 0xD4D0C8}, // button face
    {0x10, 0x808080}, // button shadow
    {0x11, 0x808080}, // grey text
    {0x12, 0x000000}, // button text
    {0x13, 0xD4D0C8}, // inactive caption text
    {0x14, 0xFFFFFF}, // button highlight
    {0x15, 0x404040}, // 3-D dark shadow
    {0x16, 0xD4D0C8}, // 3-D light
    {0x17, 0x000000}, // tooltip text
    {0x18, 0xFFFFE1}, // tooltip background
};

} // namespace

Rgb rgbOf(uint32_t rrggbb) {
    return {((rrggbb >> 16) & 0xFF) / 255.0, ((rrggbb >> 8) & 0xFF) / 255.0, (rrggbb & 0xFF) / 255.0};
}

Rgb colorIndexRgb(int index, Rgb automatic) {
    if (index < 1 || index > 56)
        return automatic;
    return rgbOf(kPalette[index - 1]);
}

Rgb oleColorRgb(uint32_t color) {
    if (color & 0x80000000u) {
        const uint32_t index = color & 0xFFu;
        const auto* row = std::find_if(std::begin(kSystemColors), std::end(kSystemColors),
                                       [index](const SystemColor& s) { return s.index == index; });
        return row == std::end(kSystemColors) ? kBlack : rgbOf(row->rrggbb);
    }
    return {(color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0};
}

} // namespace print
