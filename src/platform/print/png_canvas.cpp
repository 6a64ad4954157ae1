#include "platform/print/png_canvas.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/files/atomic_file.h"
#include "platform/print/sheet_snapshot.h"
#include "platform/vb/picture.h"

namespace print {

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

int pixels(double points) {
    // A hair below a whole pixel counts as that pixel: sizes summed in points carry rounding.
    return std::max(1, static_cast<int>(std::ceil(points / vb::kPointsPerPixel - 1e-6)));
}

} // namespace

PngCanvas::PngCanvas(double widthPoints, double heightPoints)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(widthPoints), pixels(heightPoints))),
      cr_(cairo_create(surface_)) {
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
    cairo_scale(cr_, 1 / vb::kPointsPerPixel, 1 / vb::kPointsPerPixel);
}

PngCanvas::~PngCanvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

PixelSize PngCanvas::size() const {
    return {cairo_image_surface_get_width(surface_), cairo_image_surface_get_height(surface_)};
}

void PngCanvas::save(const std::filesystem::path& path) {
    cairo_surface_flush(surface_);
    // Encoded whole first, so that a failed write leaves the picture it replaces as it was.
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface_, appendBytes, &png);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path.string() + ": " + cairo_status_to_string(status));
    files::writeFileAtomically(path, png, files::FileAccess::Shared);
}

} // namespace print
