/*
 * Checks how vb::Picture turns PNG and JPEG data into pixels and back, and what it refuses. Many
 * tests start from one 3 by 2 picture with known colours, encode it with toPngBytes, then read the
 * bytes back as they are, damaged, or from a file. The file tests share a fixture whose temporary
 * directory lasts for one test. Refusals are expected as VB errors: 481 for content that makes no
 * acceptable picture, others for a missing file or a pixel outside the picture.
 */
#include "platform/vb/picture.h"

#include "platform/files/size_limits.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/picture_files.h"
#include "support/vb_expect.h"

namespace vb {
namespace {

namespace fs = std::filesystem;
using qxtest::jpegBytes;

// Pixels are 0xAABBGGRR, with red in the lowest byte, so opaque red is 0xFF0000FF. The second row
// holds the harder cases: 0xFF123456 has three different colour bytes, so swapped channels would
// show, and the other two pixels are not opaque.
std::shared_ptr<Picture> sample() {
    auto pic = std::make_shared<Picture>(3, 2);
    Picture& p = *pic;
    p.setPixel(0, 0, 0xFF0000FF);   // opaque red
    p.setPixel(1, 0, 0xFF00FF00);   // opaque green
    p.setPixel(2, 0, 0xFFFF0000);   // opaque blue
    p.setPixel(0, 1, 0xFF123456);
    p.setPixel(1, 1, 0x00000000);   // fully transparent
    p.setPixel(2, 1, 0x80C08040);   // half transparent
    return pic;
}

// The process id in the directory name keeps test processes that run at the same time apart. Tests
// within one process reuse the name, which works because TearDown removes the directory with all
// it holds.
class PictureFiles : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("qx_picture_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The stream is a temporary, so it is flushed and closed before the path is returned and can
    // be read at once. Writing the same name again replaces the old content.
    std::string write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    fs::path dir_;
};

TEST(Picture, PngRoundTripKeepsPixels) {
    const auto pic = sample();
    const Picture& p = *pic;
    const auto back = Picture::fromPngBytes(p.toPngBytes());
    ASSERT_EQ(back->pixelWidth(), 3);
    ASSERT_EQ(back->pixelHeight(), 2);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(back->pixel(x, 0), p.pixel(x, 0));
    EXPECT_EQ(back->pixel(0, 1), 0xFF123456u);
    // Only the alpha is compared: premultiplying by an alpha of 0 leaves no colour to recover.
    EXPECT_EQ(back->pixel(1, 1) >> 24, 0u);
    // Half transparency survives, its colour within the rounding of premultiplied storage.
    const uint32_t half = back->pixel(2, 1);
    EXPECT_EQ(half >> 24, 0x80u);
    // At alpha 128 the red 64 is stored as 64 * 128 / 255, about 32, and comes back as 32 * 255 /
    // 128, about 63.75. Hence the tolerance instead of an exact match.
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 0x40, 2);
    EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 0x80, 2);
    EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 0xC0, 2);
}

TEST(Picture, SizeInPointsAndHimetric) {
    const Picture p(800, 400);
    // 96 pixels make 72 points, so 800 * 72 / 96 = 600.
    EXPECT_EQ(p.widthPoints(), 600);
    EXPECT_EQ(p.heightPoints(), 300);
    // 800 * 2540 / 96 is 21166.67 and goes up, while 400 * 2540 / 96 is 10583.33 and goes down:
    // together they pin rounding to the nearest, not truncation.
    EXPECT_EQ(p.Width(), 21167);   // 800 px at 96 dpi in hundredths of a millimetre
    EXPECT_EQ(p.Height(), 10583);
}

TEST(Picture, BadBytesAreAnInvalidPicture) {
    EXPECT_VB_ERROR(Picture::fromPngBytes("not a picture"), 481);
    // Half of the file still begins with a PNG signature but has lost its end, so it fails later
    // than the plain text above.
    std::string truncated = sample()->toPngBytes();
    truncated.resize(truncated.size() / 2);
    EXPECT_VB_ERROR(Picture::fromPngBytes(truncated), 481);
}

// A picture read from PNG bytes writes those bytes back, until its pixels change.
TEST(Picture, KeepsItsBytesUntilAPixelChanges) {
    const std::string bytes = sample()->toPngBytes();
    const auto p = Picture::fromPngBytes(bytes);
    EXPECT_EQ(p->toPngBytes(), bytes);
    EXPECT_EQ(p->pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(p->toPngBytes(), bytes) << "reading a pixel changes nothing";

    // From here the kept bytes no longer match the pixels, so toPngBytes has to encode afresh and
    // carry the untouched pixels over.
    p->setPixel(0, 0, 0xFF00FF00);
    const auto changed = Picture::fromPngBytes(p->toPngBytes());
    EXPECT_EQ(changed->pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(changed->pixel(0, 1), 0xFF123456u);
}

// Bytes that look whole are taken as they come and decoded when first drawn; should the
// pixel data then prove unreadable, the picture is transparent and its bytes are kept.
TEST(Picture, UnreadablePixelDataShowsTransparentAndKeepsItsBytes) {
    std::string bytes = sample()->toPngBytes();
    // The search lands on the chunk's type. The four bytes before it are the big-endian data
    // length, the data start at data + 4, and the checksum follows them.
    const size_t data = bytes.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    // Spoil the compressed data and mend the chunk's checksum, so only decoding can tell.
    const uint32_t length = uint32_t(uint8_t(bytes[data - 4])) << 24 | uint32_t(uint8_t(bytes[data - 3])) << 16 |
                            uint32_t(uint8_t(bytes[data - 2])) << 8 | uint32_t(uint8_t(bytes[data - 1]));
    // 0xFF cannot open a zlib stream, whose first byte must name compression method 8 in its low
    // four bits, so decoding fails from the start.
    for (size_t i = data + 4; i < data + 4 + length; ++i) bytes[i] = static_cast<char>(0xFF);
    // PNG's CRC-32 covers the chunk type and data but not the length, so the loop starts at data
    // and not at data - 4.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = data; i < data + 4 + length; ++i) {
        crc ^= uint8_t(bytes[i]);
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    crc ^= 0xFFFFFFFFu;
    // The checksum is stored with its highest byte first: k = 0 shifts by 24, k = 3 by 0.
    for (int k = 0; k < 4; ++k) bytes[data + 4 + length + k] = static_cast<char>(crc >> (24 - 8 * k));

    const auto p = Picture::fromPngBytes(bytes);
    EXPECT_EQ(p->pixelWidth(), 3);
    EXPECT_EQ(p->pixel(0, 0), 0u);
    EXPECT_EQ(p->toPngBytes(), bytes);
}

TEST(Picture, MalformedFilesAreRefusedWhenRead) {
    const std::string good = sample()->toPngBytes();
    std::string badChecksum = good;
    // IHDR + 6 is the third byte of the width, so 3 becomes 0x0103 = 259. That is still an allowed
    // size, but the chunk's checksum no longer fits.
    badChecksum[good.find("IHDR") + 6] ^= 0x01;
    // A chunk starts with its four length bytes, so cutting at IEND - 4 leaves whole chunks and
    // only the end chunk is gone.
    std::string noEnd = good.substr(0, good.find("IEND") - 4);
    std::string zeroWidth = good;
    for (int k = 0; k < 4; ++k) zeroWidth[good.find("IHDR") + 4 + k] = 0;
    // The last entry is the eight signature bytes with no chunk after them.
    for (const std::string& bytes : {badChecksum, noEnd, zeroWidth, good.substr(0, 8)})
        EXPECT_VB_ERROR(Picture::fromPngBytes(bytes), 481);
}

TEST(Picture, PixelsOutsideAreOutOfRange) {
    Picture p(2, 2);
    // Coordinates run from 0 to size - 1: x = 2 is the first past the right edge, y = -1 the last
    // before the top. Reading and writing are both checked.
    EXPECT_VB_ERROR(p.pixel(2, 0), Err::SubscriptOutOfRange);
    EXPECT_VB_ERROR(p.setPixel(0, -1, 0), Err::SubscriptOutOfRange);
}

TEST_F(PictureFiles, LoadsByContentWhateverTheExtension) {
    const std::string path = write("voucher.jpg", sample()->toPngBytes());
    const auto p = Picture::fromPngFile(path);
    EXPECT_TRUE(p->samePixels(*Picture::fromPngBytes(sample()->toPngBytes())));
}

TEST_F(PictureFiles, MissingFileAndBadContent) {
    EXPECT_VB_ERROR(Picture::fromPngFile((dir_ / "none.png").string()), Err::FileNotFound);
    EXPECT_VB_ERROR(Picture::fromPngFile(write("text.png", "hello")), 481);
}

TEST_F(PictureFiles, AFileLargerThanAPictureMayBeIsRefusedUnread) {
    // A valid PNG followed by padding beyond the limit: its size alone refuses it.
    const std::string path = write("huge.png", sample()->toPngBytes());
    // Growing the file fills it with zeros, and one byte over the limit is the smallest size to be
    // refused.
    fs::resize_file(path, files::kMaxPictureBytes + 1);
    // The braced list needs one common type, so both loaders must keep the same signature.
    for (auto load : {&Picture::fromFile, &Picture::fromPngFile}) {
        try {
            load(path);
            ADD_FAILURE() << "not refused";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 481);
            EXPECT_NE(e.description().find("larger than the 32 MB a picture may have"), std::string::npos) << e.description();
        }
    }
    // /dev/zero never ends, so a loader that read it to the end would not return.
    EXPECT_VB_ERROR(Picture::fromFile("/dev/zero"), Err::FileNotFound);  // only files are pictures
}

TEST_F(PictureFiles, LoadsScansInJpegAndPng) {
    const auto jpeg = Picture::fromFile(write("scan.jpg", jpegBytes(40, 10)));
    EXPECT_EQ(jpeg->pixelWidth(), 40);
    EXPECT_EQ(jpeg->pixelHeight(), 10);
    // JPEG is lossy, so the colours are held to bounds, not exact values, at points inside the
    // left and right ends of the 40 pixel width.
    const uint32_t left = jpeg->pixel(5, 5), right = jpeg->pixel(35, 5);  // 0xAABBGGRR
    EXPECT_GT(left & 0xFF, 200u);
    EXPECT_LT((left >> 16) & 0xFF, 60u);
    EXPECT_GT((right >> 16) & 0xFF, 200u);
    EXPECT_EQ(left >> 24, 0xFFu);
    const auto png = Picture::fromFile(write("scan.png", sample()->toPngBytes()));
    EXPECT_EQ(png->pixelWidth(), 3);
    EXPECT_EQ(png->pixel(0, 0), 0xFF0000FFu);
}

TEST_F(PictureFiles, FileThatIsNoPictureIsRefused) {
    EXPECT_VB_ERROR(Picture::fromFile((dir_ / "none.jpg").string()), Err::FileNotFound);
    EXPECT_VB_ERROR(Picture::fromFile(write("notes.jpg", "not a picture")), 481);
    // The first 40 bytes keep the opening JPEG marker, so unlike the text above this starts like a
    // scan.
    std::string cut = jpegBytes(40, 10).substr(0, 40);  // a truncated scan
    EXPECT_VB_ERROR(Picture::fromFile(write("cut.jpg", cut)), 481);
}

// A few bytes may claim any size: what a picture claims is refused past its limits before any
// pixel is decoded or allocated, wherever it is read, with the name of what was read.
TEST_F(PictureFiles, APictureClaimingTooManyPixelsIsRefusedBeforeItIsDecoded) {
    // There are two limits, on the side and on the total: 12000 × 12000 passes the first but makes
    // 144 million pixels. Two sides of 0x7FFFFFFF would overflow a 32-bit product, and the side
    // limit is what must be reported for them.
    struct Case {
        std::string bytes;
        const char* fault;
    } cases[] = {
        {qxtest::jpegClaiming(60000, 60000), "60000 × 60000 pixels, more than the 16384 pixels a side"},
        {qxtest::pngClaiming(20000, 100), "20000 × 100 pixels, more than the 16384 pixels a side"},
        {qxtest::pngClaiming(100, 16385), "100 × 16385 pixels, more than the 16384 pixels a side"},
        {qxtest::pngClaiming(12000, 12000), "12000 × 12000 pixels, more than the 100 megapixels"},
        {qxtest::pngClaiming(0x7FFFFFFF, 0x7FFFFFFF), "2147483647 × 2147483647 pixels, more than the 16384 pixels a side"},
    };
    for (const Case& c : cases) {
        const std::string path = write("huge.jpg", c.bytes);
        try {
            Picture::fromFile(path);
            ADD_FAILURE() << c.fault << ": not refused";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 481);
            EXPECT_EQ(e.description(), "Invalid picture: " + path + " is " + c.fault + " a picture may have");
        }
        // Picks out the cases that start with the PNG signature; the JPEG one is left to fromFile.
        if (c.bytes.starts_with("\x89PNG"))
            EXPECT_VB_ERROR(Picture::fromPngBytes(c.bytes), 481);
    }
    // At the limits a picture is taken (and decoded only when drawn).
    for (auto [w, h] : {std::pair{16384u, 6103u}, {6103u, 16384u}, {10000u, 10000u}}) {
        const auto p = Picture::fromPngBytes(qxtest::pngClaiming(w, h));
        EXPECT_EQ(p->pixelWidth(), static_cast<int>(w));
        EXPECT_EQ(p->pixelHeight(), static_cast<int>(h));
    }
}

} // namespace
} // namespace vb
