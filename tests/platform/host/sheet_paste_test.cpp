// Pasting into a sheet takes whatever was copied last: shapes, or cells, which this host keeps
// off its clipboard.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "platform/host/range.h"
#include "platform/host/shape_clipboard.h"
#include "platform/host/shape_range.h"
#include "support/vb_expect.h"

namespace host {
namespace {

using testing_support::DrawingTest;

class SheetPasteTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        ShapeClipboard::clear();
        auto b = other_->Shapes().AddShape(1, 0, 0, 60, 20);
        b->setName("目录");
        b->setOnAction("DiryShow");
    }
};

TEST_F(SheetPasteTest, CopiedShapesArePastedAndSelected) {
    other_->Shapes().Range(std::vector<std::string>{"目录"})->Copy();
    sheet_->Paste();
    auto copy = sheet_->Shapes().find("目录");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->OnAction(), "DiryShow");
    ASSERT_EQ(sheet_->Shapes().selection().size(), 1u);
    EXPECT_EQ(sheet_->Shapes().selection()[0], copy);
}

// A cell copied after the shapes takes the clipboard's place, so nothing stale comes back.
TEST_F(SheetPasteTest, CopyingCellsAfterShapesLeavesNoShapesToPaste) {
    other_->Shapes().Item("目录")->Copy();
    other_->Range("J1")->Copy();
    EXPECT_FALSE(ShapeClipboard::hasShapes());
    EXPECT_VB_ERROR_TEXT(sheet_->Paste(), 1004, "Paste method of Worksheet class failed");
    EXPECT_EQ(sheet_->Shapes().Count(), 0);
}

TEST_F(SheetPasteTest, NothingCopiedFails) { EXPECT_VB_ERROR(sheet_->Paste(), 1004); }

} // namespace
} // namespace host
