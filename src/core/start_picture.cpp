#include "core/start_picture.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>

#include "platform/vb/picture.h"

namespace core {

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void drawText(cairo_t* cr, const char* text, const char* font, double x, double y, double r, double g, double b) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, text, -1);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(desc);
    g_object_unref(layout);
}

// A voucher form in outline: a frame, ruled rows and the digit grid of an amount.
void drawVoucher(cairo_t* cr) {
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_rectangle(cr, 60, 150, 411, 150);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.78, 0.18, 0.18);
    cairo_set_line_width(cr, 1.5);
    cairo_rectangle(cr, 60, 150, 411, 150);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.8);
    for (int row = 1; row < 5; ++row) {
        cairo_move_to(cr, 60, 150 + row * 30);
        cairo_line_to(cr, 471, 150 + row * 30);
    }
    cairo_move_to(cr, 265, 150);
    cairo_line_to(cr, 265, 270);
    for (int cell = 0; cell <= 11; ++cell) {
        cairo_move_to(cr, 290 + cell * 15, 270);
        cairo_line_to(cr, 290 + cell * 15, 300);
    }
    cairo_stroke(cr);
}

} // namespace

std::shared_ptr<vb::Picture> startPicture() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kStartPictureWidth, kStartPictureHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, 0, kStartPictureHeight);
    cairo_pattern_add_color_stop_rgb(ground, 0, 0.05, 0.24, 0.52);
    cairo_pattern_add_color_stop_rgb(ground, 1, 0.36, 0.62, 0.86);
    cairo_set_source(cr, ground);
    cairo_paint(cr);
    cairo_pattern_destroy(ground);
    drawText(cr, "澜坤银行", "Noto Serif CJK SC Bold 30", 60, 36, 1, 1, 1);
    drawText(cr, "对公客户填单软件", "Noto Serif CJK SC 18", 62, 92, 0.95, 0.95, 1);
    drawVoucher(cr);
    drawText(cr, "正在启动……", "Noto Serif CJK SC 10", 60, 318, 1, 1, 1);
    cairo_destroy(cr);
    std::string png;
    cairo_surface_write_to_png_stream(surface, appendBytes, &png);
    cairo_surface_destroy(surface);
    return vb::Picture::fromPngBytes(png);
}

} // namespace core
