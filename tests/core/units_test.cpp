/*
 * Checks the arithmetic behind print positions: rounding to two decimals, converting between
 * points and centimetres, and reading the four edges of the print area. The edge functions take no
 * argument, so the area fixture first hands them the host through GetApp and fixes the column
 * width that the expected numbers rest on. Left and right edges are expected in points, top and
 * bottom edges in points times 0.03612.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/qxr_share.h"
#include "platform/host/page_setup.h"
#include "platform/host/worksheet.h"
#include "platform/vb/conversions.h"
#include "platform/vb/format.h"
#include "support/addin_fixture.h"

namespace {

using namespace QXRShare;
using qxtest::AddinFixture;

TEST(Units, ConversionsRoundToTwoDecimals) {
    EXPECT_DOUBLE_EQ(PtToCm(100), 3.61);
    EXPECT_DOUBLE_EQ(CmToPt(3.61), 99.93);  // not an exact inverse
    EXPECT_DOUBLE_EQ(CmToPt(1), 27.68);
    EXPECT_DOUBLE_EQ(PtToCm(0), 0);
    EXPECT_DOUBLE_EQ(Round2(-1.005), -1.01);
    // Halves go away from zero even where the stored number lies just below the half, as 2.675
    // does.
    EXPECT_DOUBLE_EQ(Round2(2.675), 2.68);
}

// Round2 is Val(Format(x, "#0.00")) without the formatter: the two must agree on every length,
// halves, negatives rounding to nothing and large numbers included.
TEST(Units, Round2IsFormatThenVal) {
    std::vector<double> values = {0.0,    -0.0,         0.005,         -0.004,      -0.005,     1.005,
                                  2.675,  1e15 + 0.5,   123456789.125, -3.6149999,  9.9999999e12, 1e13,
                                  1e-300, 0.0049999999, 999.995,       -999.995,    1e300,      0.015};
    // A fixed start that is not zero: each run tests the same numbers, and the shifts below would
    // leave a zero at zero.
    uint64_t x = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 20000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const double magnitude = std::pow(10.0, static_cast<int>(x % 18) - 4);
        // The top 53 bits give a number from 0 up to 1; less 0.3 it runs from -0.3 to 0.7, so
        // negatives come up too, at magnitudes from 0.0001 to 1e13.
        values.push_back((static_cast<double>(x >> 11) / 9007199254740992.0 - 0.3) * magnitude);
        values.push_back(static_cast<double>(x % 100000) / 1000.0 + 0.005);
    }
    for (double v : values)
        ASSERT_EQ(Round2(v), vb::Val(vb::Format(vb::Variant(v), "#0.00"))) << "at " << v;
}

struct AreaFixture : ::testing::Test {
    AddinFixture f;
    host::Worksheet& sheet() { return f.host.active(); }
    void SetUp() override {
        GetApp(xlApp());
        sheet().setStandardWidth(8.43);  // 48 points a column
    }
    void area(const std::string& a) { sheet().PageSetup().setPrintArea(a); }
};

TEST_F(AreaFixture, NoPrintAreaGivesZeroEdges) {
    EXPECT_EQ(AreaLeft(), 0);
    EXPECT_EQ(AreaTop(), 0);
    EXPECT_EQ(AreaRight(), 0);
    EXPECT_EQ(AreaBottom(), 0);
}

TEST_F(AreaFixture, EdgesOfABlock) {
    ASSERT_DOUBLE_EQ(sheet().columnWidthPoints(1), 48);
    area("$C$3:$E$10");
    EXPECT_DOUBLE_EQ(AreaLeft(), 96);
    EXPECT_DOUBLE_EQ(AreaTop(), 0.98);
    EXPECT_DOUBLE_EQ(AreaRight(), 240);
    EXPECT_DOUBLE_EQ(AreaBottom(), 4.88);
}

TEST_F(AreaFixture, BlockAtTheTopLeftCorner) {
    area("$A$1:$A$20");
    EXPECT_EQ(AreaLeft(), 0);
    EXPECT_EQ(AreaTop(), 0);
    EXPECT_DOUBLE_EQ(AreaRight(), 48);
    area("$A$1:$H$1");
    EXPECT_DOUBLE_EQ(AreaBottom(), 0.49);  // 13.5 × 0.03612
}

TEST_F(AreaFixture, OneCellIsItsOwnLastCell) {
    area("$D$5");
    EXPECT_DOUBLE_EQ(AreaLeft(), 144);
    EXPECT_DOUBLE_EQ(AreaRight(), 192);
    EXPECT_DOUBLE_EQ(AreaTop(), 1.95);   // 4 × 13.5 × 0.03612 = 1.95048
    EXPECT_DOUBLE_EQ(AreaBottom(), 2.44); // 5 × 13.5 × 0.03612 = 2.4381
}

TEST_F(AreaFixture, SeveralAreasTakeTheFirstCellAndTheFirstLastCell) {
    area("$B$2:$C$3,$F$8:$G$9");
    // One column lies before B: 48. The right edge is that of C, 3 × 48 = 144, and not that of G,
    // 336.
    EXPECT_DOUBLE_EQ(AreaLeft(), 48);
    EXPECT_DOUBLE_EQ(AreaRight(), 144);
}

} // namespace
