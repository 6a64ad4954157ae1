#pragma once
// A white canvas in pixels at 96 per inch whose user space is in points, written out as PNG:
// what the sheet and form snapshots draw on.

#include <filesystem>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace print {

struct PixelSize;

class PngCanvas {
public:
    /// A canvas covering `widthPoints` × `heightPoints`, rounded up to whole pixels.
    PngCanvas(double widthPoints, double heightPoints);
    ~PngCanvas();
    PngCanvas(const PngCanvas&) = delete;
    PngCanvas& operator=(const PngCanvas&) = delete;

    cairo_t* cr() const { return cr_; }
    PixelSize size() const;
    /// Writes the picture atomically; std::runtime_error (files::FileError when the file cannot be
    /// written) naming the file when that fails, leaving what the file held before.
    void save(const std::filesystem::path& path);

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace print
