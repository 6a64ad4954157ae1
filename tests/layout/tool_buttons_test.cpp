/*
 * Checks how clicking the "按钮" label moves a voucher sheet's four tool buttons between a row under
 * the picture and a column beside it. ToolSheet lays out the shapes, press() clicks the label in
 * the open form and returns its caption, and places() reads the positions back as pairs of top and
 * left.
 */
#include <gtest/gtest.h>

#include "layout/adjust_fixture.h"
#include "layout/tool_buttons.h"

namespace {

using qxtest::AdjustFixture;

constexpr const char* kButtons[] = {"目录", "栏位调整", "清空", "打印"};

// A voucher picture of W × H points at the top left and the four buttons in a column beside it,
// as the designer leaves them.
struct ToolSheet : AdjustFixture {
    explicit ToolSheet(double w = 400, double h = 250) : AdjustFixture({}) {
        auto picture = sheet().Shapes().AddShape(1, 0, 0, w, h);
        picture->setName("凭证影像");
        const double tops[] = {20, 75, 125, 175};
        for (int i = 0; i < 4; ++i) sheet().Shapes().AddShape(1, w + 25, tops[i], 80, 40)->setName(kButtons[i]);
    }
    std::vector<std::pair<double, double>> places() {
        std::vector<std::pair<double, double>> out;
        for (const char* b : kButtons) out.emplace_back(shape(b).Top(), shape(b).Left());
        return out;
    }
    /// Clicks "按钮" `times` times; the caption it shows afterwards.
    std::string press(int times = 1) {
        std::string caption;
        adjust([&](frmAdjust& form) {
            for (int i = 0; i < times; ++i) form.label("CommandButn").userClick();
            caption = form.label("CommandButn").Caption();
        });
        return caption;
    }
};

using Places = std::vector<std::pair<double, double>>;
// The row lies 20 points under the 250-point picture, at 270, with a button every 90 points; the
// column, 25 points right of the 400-point picture, is also where ToolSheet first puts the
// buttons.
const Places kRow = {{270, 20}, {270, 110}, {270, 200}, {270, 290}};
const Places kColumn = {{20, 425}, {75, 425}, {125, 425}, {175, 425}};

TEST(ToolButtons, AlternateBetweenARowUnderThePictureAndAColumnBesideIt) {
    ToolSheet s;
    EXPECT_EQ(s.press(), "横向");
    EXPECT_EQ(s.places(), kRow);
    EXPECT_EQ(s.press(), "纵向");
    EXPECT_EQ(s.places(), kColumn);
    EXPECT_EQ(s.press(3), "横向");
    EXPECT_EQ(s.places(), kRow);
}

TEST(ToolButtons, OnlyTheDirectoryButtonTellsTheArrangement) {
    ToolSheet s;
    s.shape("目录").setLeft(500);
    s.shape("清空").setTop(270);
    s.shape("清空").setLeft(200);
    // 目录 still lies right of the picture, so the press makes a row, although 清空 already sits in
    // its row place.
    EXPECT_EQ(s.press(), "横向");
    EXPECT_EQ(s.places(), kRow);
}

TEST(ToolButtons, ADirectoryButtonOverThePictureMovesNothing) {
    ToolSheet s;
    s.shape("目录").setLeft(100);
    s.shape("目录").setTop(100);
    Places before = s.places();
    EXPECT_EQ(s.press(), "按钮") << "the caption stays the designed one";
    EXPECT_EQ(s.places(), before);
}

TEST(ToolButtons, APictureNarrowerThanTwentyPointsGivesTheRowEveryTime) {
    ToolSheet s(15, 250);
    // The row puts 目录 at left 20, still right of a picture 15 wide, so the second press takes it
    // for a column again.
    EXPECT_EQ(s.press(2), "横向");
    EXPECT_DOUBLE_EQ(s.shape("打印").Left(), 290);
}

TEST(ToolButtons, ASheetLackingOneOfTheShapesIsLeftAlone) {
    for (const char* missing : {"凭证影像", "目录", "打印"}) {
        ToolSheet s;
        s.shape(missing).Delete();
        // An empty result means nothing was arranged: even the buttons that are present stay where
        // they were.
        EXPECT_EQ(layout::placeToolButtons(s.sheet()), std::nullopt) << missing;
        EXPECT_DOUBLE_EQ(s.shape("栏位调整").Left(), 425) << missing;
    }
}

} // namespace
