#pragma once
// Picture files for tests: small JPEG scans made with the library's own encoder, and files whose
// header claims a size their few bytes do not hold, as a hostile file would.

#include <cstdint>
#include <string>

namespace qxtest {

/// A JPEG of `width` × `height` pixels: left half red, right half blue.
std::string jpegBytes(int width, int height);
/// A small JPEG whose frame header claims `width` × `height` pixels.
std::string jpegClaiming(uint16_t width, uint16_t height);
/// A well-formed PNG file (every chunk whole, every checksum right) whose header claims
/// `width` × `height` pixels, with a few bytes of pixel data.
std::string pngClaiming(uint32_t width, uint32_t height);

} // namespace qxtest
