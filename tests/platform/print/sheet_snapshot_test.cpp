#include "platform/print/sheet_snapshot.h"

#include <gtest/gtest.h>

#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "print_fixture.h"

namespace qxtest {
namespace {

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr uint32_t kGridline = 0xFFC0C0C0;
constexpr uint32_t kVoucherPink = 0xFF7878C8; // the fixture picture's (200, 120, 120)

class SheetSnapshotTest : public PrintTest {
protected:
    /// Takes a snapshot and reads it back.
    std::shared_ptr<vb::Picture> snapshot(print::PixelSize* size = nullptr) {
        const auto png = out_ / "sheet.png";
        const print::PixelSize s = print::snapshotSheet(*sheet_, png);
        if (size)
            *size = s;
        return vb::Picture::fromPngFile(png.string());
    }
    /// Whether any pixel of the box (pixels, right and bottom exclusive) is darker than mid grey.
    static bool anyInk(const vb::Picture& p, int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if ((p.pixel(x, y) & 0xFF) < 0x80)
                    return true;
        return false;
    }
};

TEST_F(SheetSnapshotTest, CoversWholeCellsUpToTheFarthestShapeAtNinetySixDotsAnInch) {
    // Reaches 160 points right and 50 down: into column D (ending at 192 points) and row 4
    // (ending at 54 points), so 256 by 72 pixels.
    addField("f", 60, 30, 100, 20, "某某");
    print::PixelSize size;
    auto p = snapshot(&size);
    EXPECT_EQ(size, (print::PixelSize{256, 72}));
    EXPECT_EQ(p->pixelWidth(), 256);
    EXPECT_EQ(p->pixelHeight(), 72);

    sheet_->Range("H30")->setValue(vb::Variant("远"));
    EXPECT_EQ(print::snapshotSheet(*sheet_, out_ / "wide.png"), (print::PixelSize{8 * 64, 30 * 18}));
}

TEST_F(SheetSnapshotTest, ShowsTheVoucherPictureAndTheFieldsWithTheirFramesAndTexts) {
    addVoucherPicture(40, 30);
    // 96 by 21 points are 128 by 28 whole pixels, so the frame covers whole pixels.
    auto framed = addField("framed", 60, 30, 96, 21, "某某公司", 9);
    framed->setBorderStyle(host::fmBorderStyleSingle);
    auto bare = addField("bare", 60, 60, 100, 20, "", 9);
    bare->setSpecialEffect(host::fmSpecialEffectFlat);
    bare->setBackStyle(host::fmBackStyleTransparent);

    auto p = snapshot();
    EXPECT_EQ(p->pixel(5, 5), kVoucherPink) << "the picture shows on screen though it does not print";
    // The framed field's frame runs along its edges (60 points is pixel 80; 30 points pixel 40).
    EXPECT_EQ(p->pixel(80, 53), kOpaqueBlack);
    EXPECT_EQ(p->pixel(120, 40), kOpaqueBlack);
    EXPECT_EQ(p->pixel(207, 53), kOpaqueBlack);
    EXPECT_EQ(p->pixel(120, 67), kOpaqueBlack);
    EXPECT_EQ(p->pixel(203, 62), kOpaqueWhite) << "inside: the opaque window-background back";
    EXPECT_TRUE(anyInk(*p, 88, 43, 136, 55)) << "the text, under the inner and selection margins";
    // The bare field, transparent and without frame, shows the gridline under it (the bottom
    // of row 6 at 81 points, pixel row 107).
    EXPECT_EQ(p->pixel(80, 90), kOpaqueWhite);
    EXPECT_EQ(p->pixel(100, 107), kGridline);
}

TEST_F(SheetSnapshotTest, GridlinesFollowTheWindowAndColouredCellsHideThem) {
    sheet_->Range("C3")->setValue(vb::Variant("x"));
    auto p = snapshot();
    // The right edge of column A (48 points) is pixel column 63.
    EXPECT_EQ(p->pixel(63, 5), kGridline);
    EXPECT_EQ(p->pixel(30, 17), kGridline);

    sheet_->Range("A1")->Interior()->setColorIndex(37);
    p = snapshot();
    EXPECT_EQ(p->pixel(63, 5), 0xFFFFCC99u) << "colour index 37 fills the cell";
    EXPECT_EQ(p->pixel(63, 25), kGridline) << "the cell below keeps its line";

    sheet_->view().DisplayGridlines = false;
    p = snapshot();
    EXPECT_EQ(p->pixel(63, 25), kOpaqueWhite);
}

TEST_F(SheetSnapshotTest, HiddenShapesDoNotShow) {
    auto picture = addVoucherPicture(40, 30);
    picture->setVisible(false);
    EXPECT_EQ(snapshot()->pixel(5, 5), kOpaqueWhite);
}

} // namespace
} // namespace qxtest
