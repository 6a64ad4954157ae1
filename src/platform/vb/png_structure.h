#pragma once
// What a PNG file says of itself without decoding its pixels: the chunks in order, each within
// the bytes and with its checksum, the header's size and kind of pixels. Loading a document
// checks its pictures this way and leaves the decoding to the first time one is drawn.

#include <optional>
#include <string_view>

namespace vb {

struct PngHeader {
    int width = 0;
    int height = 0;
};

/// The header of `bytes` when they are a whole, well-formed PNG file; nothing otherwise. The size
/// is the one the header claims, not yet checked against what the platform draws.
std::optional<PngHeader> readPngStructure(std::string_view bytes);

} // namespace vb
