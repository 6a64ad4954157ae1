/*
 * Copies a picture's RGBA pixels into a temporary cairo image and paints that image stretched over
 * a box in the caller's user space. paintPicture checks the sizes and the buffer length before it
 * builds the ImageSurface, because that constructor indexes the buffer without any check of its
 * own. The caller's transformation and source are put back at the end by cairo_restore.
 */
#include "platform/print/picture_painter.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>

#include "platform/print/sheet_geometry.h"
#include "platform/vb/picture.h"

namespace print {

namespace {

/// Owns an image surface for the length of one drawing.
class ImageSurface {
public:
    explicit ImageSurface(const vb::Picture& picture)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.pixelWidth(), picture.pixelHeight())) {
        // The runtime keeps straight RGBA; cairo wants premultiplied native-endian ARGB.
        cairo_surface_flush(surface_);
        unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        const auto& rgba = picture.rgba();
        for (int y = 0; y < picture.pixelHeight(); ++y) {
            // The stride counts bytes, so the row is found on the byte pointer before the cast to
            // 32-bit pixels.
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < picture.pixelWidth(); ++x) {
                const uint8_t* p = &rgba[(static_cast<size_t>(y) * picture.pixelWidth() + x) * 4];
                const uint32_t a = p[3];
                // Adding 127 rounds to the nearest value instead of down: c = 201 at a = 128 is
                // 100.9 and gives 101. The result never exceeds a, as premultiplied pixels
                // require.
                auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
                row[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
            }
        }
        // The pixels were written behind cairo's back, so it has to be told before the surface
        // serves as a source.
        cairo_surface_mark_dirty(surface_);
    }
    ~ImageSurface() { cairo_surface_destroy(surface_); }
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;
    cairo_surface_t* get() const { return surface_; }

private:
    cairo_surface_t* surface_;
};

} // namespace

void paintPicture(cairo_t* cr, const vb::Picture& picture, const Box& box) {
    if (picture.pixelWidth() <= 0 || picture.pixelHeight() <= 0 || box.width <= 0 || box.height <= 0)
        return;
    if (picture.rgba().size() < static_cast<size_t>(picture.pixelWidth()) * picture.pixelHeight() * 4)
        return;
    ImageSurface image(picture);
    cairo_save(cr);
    cairo_translate(cr, box.left, box.top);
    // From here one user unit is one picture pixel: 200 pixels across a 150 point box scale by
    // 0.75. The translation comes first so that the box's corner is still taken in unscaled units.
    cairo_scale(cr, box.width / picture.pixelWidth(), box.height / picture.pixelHeight());
    cairo_set_source_surface(cr, image.get(), 0, 0);
    cairo_rectangle(cr, 0, 0, picture.pixelWidth(), picture.pixelHeight());
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace print
