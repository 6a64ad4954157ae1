/*
 * Turns a JPEG held in memory into opaque RGBA bytes with libjpeg. The opening bytes are tested
 * first, then the header is read and the caller's size check runs, and only after that are pixels
 * allocated and read one scanline at a time. A fatal libjpeg error jumps back to the setjmp point
 * and ends as an empty result, while an exception from the size check goes on to the caller.
 */
#include "platform/vb/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace vb {

namespace {

// libjpeg reports a fatal fault through error_exit; jumping back out keeps a broken file from
// ending the process.
struct ErrorManager {
    // Must stay the first member: libjpeg knows only this part, and leave casts its address back
    // to the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

void leave(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1); }

// Warnings are dropped without a jump, so data libjpeg can recover from still gives a picture.
void quiet(j_common_ptr, int) {}

} // namespace

bool looksLikeJpeg(const std::string& bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

std::optional<DecodedImage> decodeJpeg(const std::string& bytes, const std::function<void(int, int)>& acceptSize) {
    if (!looksLikeJpeg(bytes)) return std::nullopt;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leave;
    errors.base.emit_message = quiet;
    DecodedImage image;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    try {
        acceptSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    } catch (...) {
        // The libjpeg state is a C structure without a destructor, so it is released by hand
        // before the exception goes on.
        jpeg_destroy_decompress(&info);
        throw;
    }
    // Set after jpeg_read_header, which fills in a default, and before decompression starts; the
    // row buffer relies on three bytes per pixel.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    std::vector<unsigned char> row(static_cast<size_t>(image.width) * 3);
    while (info.output_scanline < info.output_height) {
        const size_t y = info.output_scanline;
        unsigned char* line = row.data();
        jpeg_read_scanlines(&info, &line, 1);
        for (int x = 0; x < image.width; ++x) {
            uint8_t* out = &image.rgba[(y * image.width + x) * 4];
            out[0] = row[x * 3];
            out[1] = row[x * 3 + 1];
            out[2] = row[x * 3 + 2];
            out[3] = 255;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

} // namespace vb
