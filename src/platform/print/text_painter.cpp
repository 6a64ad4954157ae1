/*
 * Draws a line of text one character at a time: pango shapes each character alone, in a layout
 * reused for the whole line, and the pen then moves by the host's advance, not by pango's measure.
 * A single baseline, worked out from the line's top and the font size, carries all the glyphs. An
 * empty line or a size of zero or less draws nothing.
 */
#include "platform/print/text_painter.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include "platform/host/text_layout.h"
#include "platform/vb/utf8.h"

namespace print {

namespace {

/// Owns one pango layout for the length of a line.
class Layout {
public:
    Layout(cairo_t* cr, double fontSize, FontWeight weight) : layout_(pango_cairo_create_layout(cr)) {
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, kSongFontFamily);
        // Absolute size: the surface's user unit is the point, whatever pango's resolution is.
        pango_font_description_set_absolute_size(font, fontSize * PANGO_SCALE);
        pango_font_description_set_weight(font, weight == FontWeight::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout_, font);
        // The layout took its own copy of the description when it was set, so this one is freed
        // here.
        pango_font_description_free(font);
    }
    ~Layout() { g_object_unref(layout_); }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;
    PangoLayout* get() const { return layout_; }

private:
    PangoLayout* layout_;
};

} // namespace

void drawTextLine(cairo_t* cr, const std::string& line, double x, double top, double fontSize,
                  Rgb color, FontWeight weight) {
    if (line.empty() || fontSize <= 0)
        return;
    Layout layout(cr, fontSize, weight);
    cairo_save(cr);
    cairo_set_source_rgb(cr, color.r, color.g, color.b);
    // With top 100 and size 10 the baseline lies at 108.8.
    const double baseline = top + kAscentPerSize * fontSize;
    double pen = x;
    for (char32_t c : vb::toCodePoints(line)) {
        const double advance = host::charAdvance(c, fontSize);
        // Blanks draw nothing, yet the pen still moves past them below.
        if (c != U' ' && c != U'\t') {
            const std::string one = vb::fromCodePoints(std::u32string(1, c));
            pango_layout_set_text(layout.get(), one.c_str(), static_cast<int>(one.size()));
            const double glyphBaseline = pango_layout_get_baseline(layout.get()) / double(PANGO_SCALE);
            // A proportional Latin glyph is centred in its half-width cell, as a fixed-pitch
            // Song face would show it.
            PangoRectangle logical;
            pango_layout_get_extents(layout.get(), nullptr, &logical);
            const double glyphWidth = logical.width / double(PANGO_SCALE);
            // Pango places a layout by its top left corner, so the layout's own baseline is taken
            // off the line's. A glyph 4 wide in a cell of 5 starts 0.5 right of the pen; one wider
            // than its cell overhangs both sides equally.
            cairo_move_to(cr, pen + (advance - glyphWidth) / 2, baseline - glyphBaseline);
            pango_cairo_show_layout(cr, layout.get());
        }
        pen += advance;
    }
    cairo_restore(cr);
}

} // namespace print
