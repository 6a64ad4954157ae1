#pragma once
// Decoding of JPEG pictures: voucher scans usually come as JPEG files.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vb {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  ///< width × height pixels, 4 bytes each (opaque)
};

/// Whether `bytes` start like a JPEG file.
bool looksLikeJpeg(const std::string& bytes);

/// The pixels of a JPEG file's content; nothing when it cannot be decoded. `acceptSize` is given
/// the width and height the header claims before anything is decoded or allocated for them;
/// what it throws ends the decoding.
std::optional<DecodedImage> decodeJpeg(const std::string& bytes, const std::function<void(int, int)>& acceptSize);

} // namespace vb
