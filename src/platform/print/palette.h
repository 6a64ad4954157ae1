#pragma once
// The host's colours as the painter needs them: the workbook's 56 colour indexes and the OLE
// colours of controls (0x00BBGGRR, or a system colour when the high bit is set).

#include <cstdint>

namespace print {

/// A colour with channels from 0 to 1, as cairo takes them.
struct Rgb {
    double r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{1, 1, 1};

/// A colour given as 0xRRGGBB.
Rgb rgbOf(uint32_t rrggbb);

/// The workbook palette's colour of index 1..56; `automatic` for the host's "automatic" and
/// "none" indexes and for indexes outside the palette.
Rgb colorIndexRgb(int index, Rgb automatic);

/// An OLE colour: 0x00BBGGRR, or 0x800000nn for the system colour nn (the classic desktop
/// scheme; unknown system colours are black).
Rgb oleColorRgb(uint32_t color);

} // namespace print
