/*
 * Walks a PNG's chunks in a single pass and gives its width and height only once the end chunk is
 * reached. A chunk must fit in the bytes and match its checksum before its type is looked at, so
 * header fields come from data already verified. Flags carry what earlier chunks established to
 * the checks at the end. A failed check gives an empty result rather than raising an error.
 */
#include "platform/vb/png_structure.h"

#include <array>
#include <cstdint>

namespace vb {

namespace {

// The format's own limit; the platform's smaller one is the picture's to check.
constexpr uint32_t kMaxSide = 0x7FFFFFFF;

const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// The running value starts with all bits set and is inverted at the end, as PNG requires. For the
// four bytes "IEND" with no data the result is 0xAE426082.
uint32_t crc32(std::string_view bytes) {
    const auto& table = crcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t bigEndian(std::string_view bytes, size_t at) {
    // Each byte goes through unsigned char first, since a signed char of 0x80 or more would spread
    // its sign over the higher bytes. Bytes 00 00 01 2C give 300.
    return uint32_t(static_cast<unsigned char>(bytes[at])) << 24 | uint32_t(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           uint32_t(static_cast<unsigned char>(bytes[at + 2])) << 8 | uint32_t(static_cast<unsigned char>(bytes[at + 3]));
}

// The bit depths each colour type allows.
bool validPixelKind(unsigned depth, unsigned colourType) {
    switch (colourType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
    }
}

} // namespace

std::optional<PngHeader> readPngStructure(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.starts_with(kSignature)) return std::nullopt;
    PngHeader header;
    unsigned colourType = 0;
    bool seenHeader = false, seenPalette = false, seenData = false;
    for (size_t at = kSignature.size();;) {
        // A chunk takes 12 bytes besides its data: length, type and checksum, four each. `at`
        // never passes the end, so the subtraction cannot wrap.
        if (bytes.size() - at < 12) return std::nullopt;
        const uint32_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - 12) return std::nullopt;
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        // The checksum covers type and data but not the length field.
        if (crc32(bytes.substr(at + 4, 4 + length)) != bigEndian(bytes, at + 8 + length)) return std::nullopt;
        at += 12 + length;
        if (!seenHeader) {
            if (type != "IHDR" || length != 13) return std::nullopt;
            const uint32_t w = bigEndian(data, 0), h = bigEndian(data, 4);
            const auto depth = static_cast<unsigned char>(data[8]);
            colourType = static_cast<unsigned char>(data[9]);
            if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || !validPixelKind(depth, colourType) || data[10] != 0 ||
                data[11] != 0 || static_cast<unsigned char>(data[12]) > 1)
                return std::nullopt;
            // Both sides are at most kMaxSide here, so they fit an int.
            header = {static_cast<int>(w), static_cast<int>(h)};
            seenHeader = true;
        } else if (type == "PLTE") {
            seenPalette = true;
        } else if (type == "IDAT") {
            seenData = true;
        } else if (type == "IEND") {
            // What follows the end is never read; a palette picture needs its palette.
            if (!seenData || (colourType == 3 && !seenPalette)) return std::nullopt;
            return header;
        } else if (type == "IHDR") {
            return std::nullopt;
        }
    }
}

} // namespace vb
