#include <gtest/gtest.h>

#include "layout/adjust_fixture.h"
#include "platform/host/application.h"
#include "platform/host/range.h"
#include "platform/host/shape_range.h"

namespace {

using qxtest::AdjustFixture;
using qxtest::FieldSpec;

std::vector<FieldSpec> fields(int n) {
    std::vector<FieldSpec> out;
    for (int i = 1; i <= n; ++i)
        out.push_back({.name = "字段" + std::to_string(i) + "_list_" + std::to_string(i),
                       .left = 10.0 * i,
                       .top = 20.0 * i,
                       .width = 30.0 + i,
                       .height = 10.0 + i});
    return out;
}

std::vector<std::string> listed(frmAdjust& form) {
    std::vector<std::string> out;
    const forms::ListBox& list = form.listBox("ListBox1");
    for (int32_t i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
    return out;
}

std::vector<int> selected(frmAdjust& form) {
    std::vector<int> out;
    const forms::ListBox& list = form.listBox("ListBox1");
    for (int32_t i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i)) out.push_back(i);
    return out;
}

TEST(Alignment, SameHeightAndWidthFollowTheTopmostChosenRow) {
    AdjustFixture a(fields(8));
    a.adjust([](frmAdjust& form) {
        AdjustFixture::widen(form);
        AdjustFixture::pick(form, {6, 1, 4});  // rows 2, 5 and 7 counted from 1
        form.label("CmdHeight").userClick();
        form.label("CmdWidth").userClick();
    });
    for (int i : {2, 5, 7}) {
        const std::string name = "字段" + std::to_string(i) + "_list_" + std::to_string(i);
        EXPECT_DOUBLE_EQ(a.shape(name).Height(), 12) << name;
        EXPECT_DOUBLE_EQ(a.shape(name).Width(), 32) << name;
    }
    EXPECT_DOUBLE_EQ(a.shape("字段3_list_3").Height(), 13);
}

TEST(Alignment, BottomsComeOntoTheLowestBottomAndCellA1IsSelected) {
    AdjustFixture a(fields(3));
    a.adjust([](frmAdjust& form) {
        AdjustFixture::widen(form);
        AdjustFixture::pick(form, {0, 2});
        form.label("CmdBottom").userClick();
    });
    EXPECT_DOUBLE_EQ(a.shape("字段1_list_1").Top() + a.shape("字段1_list_1").Height(), 73);
    EXPECT_DOUBLE_EQ(a.shape("字段3_list_3").Top(), 60);
    EXPECT_DOUBLE_EQ(a.shape("字段2_list_2").Top(), 40);
    auto cell = std::dynamic_pointer_cast<host::Range>(a.sheet().selection());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Address(), "$A$1");
}

TEST(Alignment, ChainOrdersByLeftGapsByAFifthOfAPointAndLinesUpTheMiddles) {
    AdjustFixture a({{.name = "A_list_1", .left = 200, .top = 10, .width = 30, .height = 20},
                     {.name = "B_list_1", .left = 50, .top = 40, .width = 40, .height = 10},
                     {.name = "C_list_1", .left = 120, .top = 100, .width = 10, .height = 30}});
    a.sheet().Range("AA5")->setValue(vb::Variant("left over"));
    a.adjust([](frmAdjust& form) {
        AdjustFixture::widen(form);
        AdjustFixture::pick(form, {0, 1, 2});
        form.label("CmdSyS").userClick();
        EXPECT_EQ(form.listBox("ListBox1").selectedCount(), 3);
    });
    EXPECT_DOUBLE_EQ(a.shape("B_list_1").Left(), 50);
    EXPECT_DOUBLE_EQ(a.shape("C_list_1").Left(), 90.2);
    EXPECT_DOUBLE_EQ(a.shape("A_list_1").Left(), 100.4);
    // The middles meet at the middle of the three's extent (10 to 130).
    for (const char* name : {"A_list_1", "B_list_1", "C_list_1"})
        EXPECT_DOUBLE_EQ(a.shape(name).Top() + a.shape(name).Height() / 2, 70) << name;
    EXPECT_TRUE(a.sheet().Range("AA1")->Value().isEmpty());
    EXPECT_TRUE(a.sheet().Range("AB1")->Value().isEmpty());
    EXPECT_TRUE(a.sheet().Range("AA5")->Value().isEmpty());
    auto chosen = std::dynamic_pointer_cast<host::ShapeRange>(a.sheet().selection());
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Count(), 3);
}

TEST(Alignment, ChainOfOneMovesNothingAndLeavesTheScratchColumnsEmpty) {
    AdjustFixture a(fields(2));
    a.adjust([](frmAdjust& form) {
        AdjustFixture::widen(form);
        AdjustFixture::pick(form, {1});
        form.label("CmdSyS").userClick();
    });
    EXPECT_DOUBLE_EQ(a.shape("字段2_list_2").Left(), 20);
    EXPECT_DOUBLE_EQ(a.shape("字段2_list_2").Top(), 40);
    EXPECT_TRUE(a.sheet().Range("AA1")->Value().isEmpty());
    EXPECT_TRUE(a.sheet().Range("AB1")->Value().isEmpty());
}

struct OrderCase {
    const char* command;
    std::vector<int> chosen;
    std::vector<std::string> rows;  // the list afterwards
    std::vector<int> selected;
};

TEST(Alignment, UpAndDownStepThroughTheStackingOrderAndTheSelectionFollows) {
    const OrderCase cases[] = {
        {"CommandUp", {1, 2}, {"字段2", "字段3", "字段1", "字段4"}, {0, 1}},
        {"CommandUp", {0, 3}, {"字段1", "字段2", "字段3", "字段4"}, {}},
        {"CommandDown", {0, 2}, {"字段2", "字段1", "字段4", "字段3"}, {1, 3}},
        {"CommandDown", {1, 3}, {"字段1", "字段2", "字段3", "字段4"}, {}},
    };
    for (const OrderCase& c : cases) {
        AdjustFixture a(fields(4));
        a.adjust([&](frmAdjust& form) {
            AdjustFixture::pick(form, c.chosen);
            form.label(c.command).userClick();
            EXPECT_EQ(listed(form), c.rows) << c.command;
            if (!c.selected.empty()) {
                EXPECT_EQ(selected(form), c.selected) << c.command;
            } else {
                EXPECT_EQ(selected(form), c.chosen) << c.command << ": nothing moved, nothing rebuilt";
            }
        });
    }
}

TEST(Alignment, AHiddenNeighbourIsSteppedOverOneObjectAtATime) {
    std::vector<FieldSpec> f = fields(3);
    f[1].visible = false;
    AdjustFixture a(f);
    a.adjust([](frmAdjust& form) {
        AdjustFixture::pick(form, {1});  // 字段3, behind which lies the hidden 字段2
        form.label("CommandUp").userClick();
        EXPECT_EQ(listed(form), (std::vector<std::string>{"字段1", "字段3"}));
        EXPECT_EQ(selected(form), (std::vector<int>{0}));
    });
    EXPECT_LT(a.shape("字段3_list_3").ZOrderPosition(), a.shape("字段2_list_2").ZOrderPosition());
    EXPECT_GT(a.shape("字段3_list_3").ZOrderPosition(), a.shape("字段1_list_1").ZOrderPosition());
}

} // namespace
