#include <gtest/gtest.h>

#include "core/qxr_share.h"
#include "platform/host/page_setup.h"
#include "platform/host/worksheet.h"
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
    EXPECT_DOUBLE_EQ(Round2(2.675), 2.68);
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
    EXPECT_DOUBLE_EQ(AreaLeft(), 48);
    EXPECT_DOUBLE_EQ(AreaRight(), 144);
}

} // namespace
