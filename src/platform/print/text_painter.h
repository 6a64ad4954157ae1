#pragma once
// Text onto paper and screen in the platform's one Song-style CJK font, placed character by
// character at the advances of the host's wrapping model (text_layout.h): a half-width
// character half the font size, any other the whole size. So the printed line is exactly as
// wide as the width the wrapping and the add-in's font fitting reckon with.

#include <string>

#include "platform/print/palette.h"

typedef struct _cairo cairo_t;

namespace print {

/// The Song-style CJK face every printed and drawn text uses (Debian's fonts-noto-cjk).
inline constexpr const char* kSongFontFamily = "Noto Serif CJK SC";
/// Lines of a field follow each other at the font size, which is what the add-in's font
/// fitting assumes (size × lines must fit the field's height less the inner margins).
inline constexpr double kLinePitchPerSize = 1.0;
/// The part of the font size above the baseline: the top of the ideographic em box, so a line's
/// characters start exactly at the line's top.
inline constexpr double kAscentPerSize = 0.88;

/// Whether a text line is drawn heavier than the regular face.
enum class FontWeight { Regular, Bold };

/// Draws one line with its em box's top left corner at (x, top), in points of the current
/// user space, at `fontSize` points.
void drawTextLine(cairo_t* cr, const std::string& line, double x, double top, double fontSize,
                  Rgb color, FontWeight weight = FontWeight::Regular);

} // namespace print
