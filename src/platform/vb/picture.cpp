/*
 * Loads pictures from PNG or JPEG content, holds them as straight RGBA bytes and encodes them to
 * PNG through cairo. JPEG pixels are decoded at once, while PNG bytes are checked for structure
 * and size and then kept until the pixels are needed. rgba_ and png_ are two forms of one bitmap:
 * decodeLocked fills the first from the second, toPngBytes the second from the first, and setPixel
 * drops the PNG form it has made stale. mutex_ guards these changes, and decoded_ lets rgba skip
 * the lock once the pixels are there.
 */
#include "platform/vb/picture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "platform/files/file_error.h"
#include "platform/files/read_file.h"
#include "platform/files/size_limits.h"
#include "platform/vb/error.h"
#include "platform/vb/jpeg_decoder.h"
#include "platform/vb/png_structure.h"

namespace vb {

namespace {

constexpr int kInvalidPicture = 481;

[[noreturn]] void invalidPicture() { throw VbError(kInvalidPicture, "Invalid picture"); }

/// Owns a cairo surface for the length of one conversion.
struct Surface {
    cairo_surface_t* s;
    explicit Surface(cairo_surface_t* surface) : s(surface) {}
    ~Surface() { cairo_surface_destroy(s); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

/// Cairo keeps premultiplied native-endian ARGB words; we keep straight RGBA bytes.
std::shared_ptr<Picture> fromSurface(cairo_surface_t* surface) {
    // Cairo reports a failed load through the surface's status, not with a null pointer, so this
    // comes before any use of the data.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        invalidPicture();
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Rows lie stride bytes apart, which may be more than w * 4.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t px = row[x];
            // Only ARGB32 has a meaningful top byte; pixels of another format are taken as opaque.
            uint32_t a = format == CAIRO_FORMAT_ARGB32 ? (px >> 24) & 0xFF : 0xFF;
            uint32_t r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
            // Undoes the premultiplying, rounded to nearest: red 64 at alpha 128 gives (64 * 255 +
            // 64) / 128 = 128. Alpha 0 is left out because it would divide by zero, and 255 needs
            // no change. The cap at 255 covers a channel larger than its alpha.
            if (a != 0 && a != 0xFF) {
                r = std::min<uint32_t>(255, (r * 255 + a / 2) / a);
                g = std::min<uint32_t>(255, (g * 255 + a / 2) / a);
                b = std::min<uint32_t>(255, (b * 255 + a / 2) / a);
            }
            uint8_t* out = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            out[0] = static_cast<uint8_t>(r);
            out[1] = static_cast<uint8_t>(g);
            out[2] = static_cast<uint8_t>(b);
            out[3] = static_cast<uint8_t>(a);
        }
    }
    return std::make_shared<Picture>(w, h, std::move(rgba));
}

// Remembers between calls of readBytes how far cairo has read; it refers to the bytes without
// copying them, so they must stay unchanged meanwhile.
struct ReadCursor {
    const std::string& bytes;
    size_t pos = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* c = static_cast<ReadCursor*>(closure);
    // Cairo expects exactly the length it asks for, so a short remainder is an error. pos never
    // passes the size, which keeps the subtraction from wrapping.
    if (c->bytes.size() - c->pos < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, c->bytes.data() + c->pos, length);
    c->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Checked from the header alone, before anything is decoded or allocated: a small file may claim
// any size, and each pixel takes 4 bytes once decoded.
void checkPixelSize(std::string_view name, std::int64_t width, std::int64_t height) {
    std::string limit;
    if (width > files::kMaxPictureSide || height > files::kMaxPictureSide)
        limit = std::to_string(files::kMaxPictureSide) + " pixels a side";
    else if (width * height > files::kMaxPicturePixels)
        limit = std::to_string(files::kMaxPicturePixels / 1'000'000) + " megapixels";
    else
        return;
    throw VbError(kInvalidPicture, "Invalid picture: " + std::string(name) + " is " + std::to_string(width) + " × " +
                                       std::to_string(height) + " pixels, more than the " + limit + " a picture may have");
}

bool looksLikePng(const std::string& bytes) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    return bytes.size() >= 8 && bytes.compare(0, 8, kSignature, 8) == 0;
}

/// The bytes of a picture file: error 53 when there is no such file, 481 when it is larger than
/// a picture may be, 75 when it cannot be read.
std::string pictureFileBytes(const std::string& path) {
    std::error_code ec;
    // A path with an embedded null would be cut short at the system call and name a different
    // file, so it counts as missing. With the error_code overload a failed lookup also ends as
    // error 53 instead of a filesystem exception.
    if (path.find('\0') != std::string::npos || !std::filesystem::is_regular_file(path, ec))
        raise(Err::FileNotFound);
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // When the size cannot be told, the read below still gets the same limit.
    if (!ec && size > files::kMaxPictureBytes)
        throw VbError(kInvalidPicture, "Invalid picture: " + path + " is larger than the " +
                                           files::sizeText(files::kMaxPictureBytes) + " a picture may have");
    try {
        return files::readWholeFile(path, files::kMaxPictureBytes, "a picture");
    } catch (const files::FileError&) {
        raise(Err::PathFileAccess);
    }
}

} // namespace

// decoded_ starts false here, unlike in the public constructor, and rgba_ stays empty until
// decodeLocked runs.
Picture::Picture(Encoded, int pixelWidth, int pixelHeight, std::string png)
    : width_(pixelWidth), height_(pixelHeight), decoded_(false), png_(std::move(png)) {}

Picture::Picture(int pixelWidth, int pixelHeight, std::vector<uint8_t> rgba)
    : width_(pixelWidth), height_(pixelHeight), rgba_(std::move(rgba)) {
    // Comes before the size is computed, because a negative side would turn into a huge size_t.
    if (width_ < 0 || height_ < 0)
        raise(Err::InvalidCall);
    const size_t size = static_cast<size_t>(width_) * height_ * 4;
    if (rgba_.empty())
        rgba_.assign(size, 0);
    else if (rgba_.size() != size)
        raise(Err::InvalidCall);
}

std::shared_ptr<Picture> Picture::fromPngFile(const std::string& path) {
    return fromPngBytes(pictureFileBytes(path), path);
}

std::shared_ptr<Picture> Picture::fromFile(const std::string& path) {
    // The content decides, not the file's extension: a PNG named ".jpg" still loads.
    const std::string bytes = pictureFileBytes(path);
    if (looksLikePng(bytes))
        return fromPngBytes(bytes, path);
    // An oversized picture leaves decodeJpeg as an exception with its own message; content that
    // cannot be decoded gives an empty result and falls through to the general error.
    if (auto image = decodeJpeg(bytes, [&](int width, int height) { checkPixelSize(path, width, height); }))
        return std::make_shared<Picture>(image->width, image->height, std::move(image->rgba));
    invalidPicture();
}

std::shared_ptr<Picture> Picture::fromPngBytes(const std::string& bytes, std::string_view name) {
    const std::optional<PngHeader> header = readPngStructure(bytes);
    if (!header) invalidPicture();
    checkPixelSize(name, header->width, header->height);
    // Uses new because make_shared cannot reach the private constructor.
    return std::shared_ptr<Picture>(new Picture(Encoded{}, header->width, header->height, bytes));
}

// Bytes whose structure is sound may still hold pixel data the decoder refuses; such a
// picture shows as transparent and keeps its bytes, so that saving loses nothing.
void Picture::decodeLocked() const {
    // Checked again under the lock: two threads may both have seen false in rgba, and a second
    // decode would replace rgba_ while the first thread reads it.
    if (decoded_) return;
    ReadCursor cursor{png_};
    Surface surface(cairo_image_surface_create_from_png_stream(readBytes, &cursor));
    std::shared_ptr<Picture> pixels;
    try {
        pixels = fromSurface(surface.s);
    } catch (const VbError&) {
    }
    // Pixel indexes are worked out from width_ and height_, so decoded pixels are taken only when
    // their size agrees with the header's.
    if (pixels && pixels->width_ == width_ && pixels->height_ == height_)
        rgba_ = std::move(pixels->rgba_);
    else
        rgba_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    // Stored last and with release order, so a thread that sees true in rgba also sees the filled
    // rgba_.
    decoded_.store(true, std::memory_order_release);
}

const std::vector<uint8_t>& Picture::rgba() const {
    if (!decoded_.load(std::memory_order_acquire)) {
        std::lock_guard lock(mutex_);
        decodeLocked();
    }
    return rgba_;
}

std::string Picture::toPngBytes() const {
    std::lock_guard lock(mutex_);
    // png_ is empty only when the pixels are already present, since setPixel decodes before
    // clearing it; the code below can therefore read rgba_ directly.
    if (!png_.empty()) return png_;
    // A side of 0 becomes 1 for the encoder; the loops do not touch the added pixels, which stay
    // transparent.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width_, 1), std::max(height_, 1)));
    unsigned char* data = cairo_image_surface_get_data(surface.s);
    const int stride = cairo_image_surface_get_stride(surface.s);
    cairo_surface_flush(surface.s);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const uint8_t* in = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
            const uint32_t a = in[3];
            // Premultiplies with rounding: 128 at alpha 128 gives (16384 + 127) / 255 = 64, which
            // fromSurface turns back into 128.
            auto pre = [a](uint32_t v) { return (v * a + 127) / 255; };
            row[x] = (a << 24) | (pre(in[0]) << 16) | (pre(in[1]) << 8) | pre(in[2]);
        }
    }
    // Cairo must be told that the pixels were written past it, just as the flush had to come
    // before writing.
    cairo_surface_mark_dirty(surface.s);
    std::string bytes;
    if (cairo_surface_write_to_png_stream(surface.s, writeBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        invalidPicture();
    // Kept so that later calls return the same bytes until setPixel clears them.
    png_ = bytes;
    return bytes;
}

// An inch is 2540 hundredths of a millimetre and 96 pixels: 100 pixels give 2645.83, rounded to
// 2646.
int32_t Picture::Width() const { return static_cast<int32_t>(std::lround(width_ * 2540.0 / 96.0)); }
int32_t Picture::Height() const { return static_cast<int32_t>(std::lround(height_ * 2540.0 / 96.0)); }

uint32_t Picture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        raise(Err::SubscriptOutOfRange);
    const uint8_t* p = &rgba()[(static_cast<size_t>(y) * width_ + x) * 4];
    // Built with shifts, so red is the lowest byte whatever the machine's byte order.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void Picture::setPixel(int x, int y, uint32_t aabbggrr) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        raise(Err::SubscriptOutOfRange);
    std::lock_guard lock(mutex_);
    // Must come before png_ is cleared: the other pixels may so far exist only in those bytes.
    decodeLocked();
    png_.clear();
    uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(aabbggrr >> (8 * i));
}

bool Picture::samePixels(const Picture& other) const {
    // Sizes are compared first, so pictures of different sizes are told apart without decoding,
    // and a 2 × 3 picture cannot equal a 3 × 2 one with the same bytes.
    return width_ == other.width_ && height_ == other.height_ && rgba() == other.rgba();
}

} // namespace vb
