#pragma once
// The runtime's picture object, what `LoadPicture` gives and what picture shapes and image
// controls show: a bitmap kept as straight (not premultiplied) RGBA pixels. A picture read from
// PNG bytes keeps those bytes and decodes them only when its pixels are first wanted, so that
// opening and saving a workbook of many pictures neither decodes nor re-encodes them.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/object.h"

namespace vb {

/// Points per pixel at the 96 dots per inch the platform works at.
inline constexpr double kPointsPerPixel = 0.75;

class Picture : public Object {
public:
    /// A picture of the given pixel size; `rgba` holds 4 bytes per pixel, row by row
    /// (an empty vector gives a fully transparent picture).
    Picture(int pixelWidth, int pixelHeight, std::vector<uint8_t> rgba = {});

    // Every picture read is refused with error 481 when its header claims more than
    // files::kMaxPictureSide pixels on a side or files::kMaxPicturePixels in all, before any
    // pixel is decoded: "Invalid picture: NAME is 60000 × 60000 pixels, more than …".

    /// Reads a PNG file; error 53 when the file is missing, 481 "Invalid picture" when its
    /// content is not a picture the platform can read.
    static std::shared_ptr<Picture> fromPngFile(const std::string& path);
    /// A picture file as `LoadPicture` reads it: PNG or JPEG, told apart by their content;
    /// error 53 when there is no such file, 481 when it holds neither.
    static std::shared_ptr<Picture> fromFile(const std::string& path);
    /// A picture of PNG bytes, checked for a whole and well-formed PNG file but decoded only
    /// when its pixels are first wanted; error 481 when they are not a readable picture (a
    /// message on its size calls it `name`).
    static std::shared_ptr<Picture> fromPngBytes(const std::string& bytes, std::string_view name = "the picture");
    /// The picture encoded as PNG bytes, for keeping it inside a document: the bytes it was
    /// read from while its pixels stay as they were read.
    std::string toPngBytes() const;

    std::string typeName() const override { return "Picture"; }

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    double widthPoints() const { return width_ * kPointsPerPixel; }
    double heightPoints() const { return height_ * kPointsPerPixel; }
    /// `Width` as the runtime's picture gives it: hundredths of a millimetre.
    int32_t Width() const;
    /// `Height` in hundredths of a millimetre.
    int32_t Height() const;

    /// The pixels: 4 bytes (R, G, B, A) per pixel, row by row from the top.
    const std::vector<uint8_t>& rgba() const;
    /// One pixel as 0xAABBGGRR.
    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t aabbggrr);

    /// Same size and same pixels.
    bool samePixels(const Picture& other) const;

private:
    struct Encoded {};
    Picture(Encoded, int pixelWidth, int pixelHeight, std::string png);
    /// Decodes the kept PNG bytes when that has not been done; the caller holds `mutex_`.
    void decodeLocked() const;

    int width_;
    int height_;
    // Decoding and encoding happen on first use, from any thread that draws.
    mutable std::mutex mutex_;
    mutable std::atomic<bool> decoded_ = true;
    mutable std::vector<uint8_t> rgba_;
    /// The PNG bytes of the pixels as they are; empty until read or first encoded.
    mutable std::string png_;
};

} // namespace vb
