/*
 * Builds picture files in memory and returns their bytes as strings. JPEGs go through libjpeg, and
 * the one with a false size is a real 16 × 16 picture whose header is overwritten afterwards. PNGs
 * are put together chunk by chunk, so their checksums are computed over the false size and still
 * match.
 */
#include "support/picture_files.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace qxtest {

namespace {

// The cast keeps the lowest 8 bits of each shift, so 258 is appended as the bytes 0, 0, 1, 2.
void putBigEndian(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift);
}

uint32_t crc32(const std::string& bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// The length counts the data alone, but the checksum covers the type as well: the empty IEND chunk
// has length 0 and a checksum over its four letters.
void putChunk(std::string& png, const std::string& type, const std::string& data) {
    putBigEndian(png, static_cast<uint32_t>(data.size()));
    const std::string body = type + data;
    png += body;
    putBigEndian(png, crc32(body));
}

} // namespace

std::string jpegBytes(int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(width * 3);
    // One row serves for every scanline. With an odd width the extra pixel is blue: 5 gives 2 red
    // and 3 blue.
    for (int x = 0; x < width; ++x) {
        bool left = x < width / 2;
        row[x * 3] = left ? 255 : 0;
        row[x * 3 + 1] = 0;
        row[x * 3 + 2] = left ? 0 : 255;
    }
    while (info.next_scanline < info.image_height) {
        unsigned char* line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    // `buffer` and `size` are final only after this call. The memory was allocated by libjpeg and
    // belongs to the caller, hence the free() below.
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

std::string jpegClaiming(uint16_t width, uint16_t height) {
    std::string bytes = jpegBytes(16, 16);
    // The baseline frame header: FF C0, its length (2), the precision (1), height and width (2 each).
    const std::size_t frame = bytes.find("\xFF\xC0");
    if (frame == std::string::npos) std::abort();
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width);
    return bytes;
}

std::string pngClaiming(uint32_t width, uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    // The explicit length is needed because the zero bytes would otherwise end the string early.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    putChunk(png, "IEND", "");
    return png;
}

} // namespace qxtest
