/*
 * Checks the drawing layer of a sheet: pictures, macro buttons, and text fields that are both
 * shapes and embedded objects. The two collections show the same objects in one stacking order, so
 * a change made through one is seen through the other. Tests add shapes, act on one or on a group,
 * and compare names, order, places or states. Copies travel over a clipboard that is not tied to a
 * sheet, which is why it is emptied before each test.
 */
#include "platform/host/shapes.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "platform/host/protection.h"
#include "platform/host/shape_clipboard.h"
#include "platform/host/shape_range.h"
#include "platform/vb/picture.h"
#include "support/vb_expect.h"

namespace host {
namespace {

using testing_support::DrawingTest;
using Names = std::vector<std::string>;

class ShapesTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The clipboard is reached through static calls and outlives the fixture. Without this,
        // shapes copied in one test could be pasted in the next, and the test for an empty
        // clipboard would depend on the order of the run.
        ShapeClipboard::clear();
    }
    std::shared_ptr<Shape> addPicture(double w = 600, double h = 400) {
        return shapes().AddPicture(std::make_shared<vb::Picture>(8, 4), 0, 0, w, h);
    }
    // AddShape gives a default name, so the wanted one is set afterwards and must be free on the
    // sheet. An empty macro makes a button that does nothing.
    std::shared_ptr<Shape> addButton(const std::string& name, const std::string& macro) {
        auto s = shapes().AddShape(1, 0, 0, 60, 20);
        s->setName(name);
        s->setOnAction(macro);
        return s;
    }
};

TEST_F(ShapesTest, AddGivesTheLowestFreeDefaultName) {
    EXPECT_EQ(ole().Add("Forms.TextBox.1", 0, 0, 10, 10)->Name(), "TextBox1");
    EXPECT_EQ(ole().Add("Forms.TextBox.1", 0, 0, 10, 10)->Name(), "TextBox2");
    // Renaming frees TextBox1, so the next field takes that name although TextBox2 exists, and the
    // one after it gets TextBox3.
    ole().Item("TextBox1")->setName("年_Xnian_1");
    EXPECT_EQ(ole().Add("Forms.TextBox.1", 0, 0, 10, 10)->Name(), "TextBox1");
    // The class name is matched without regard to case, but the default name keeps its usual
    // spelling.
    EXPECT_EQ(ole().Add("forms.textbox.1", 0, 0, 10, 10)->Name(), "TextBox3");
    EXPECT_EQ(ole().Count(), 4);
    EXPECT_VB_ERROR(ole().Add("Forms.Nothing.1", 0, 0, 10, 10), 1004);
}

TEST_F(ShapesTest, AddedTextBoxIsAFieldWithItsPlace) {
    auto o = ole().Add("Forms.TextBox.1", 20, 30, 32, 15);
    EXPECT_EQ(o->ProgId(), "Forms.TextBox.1");
    ASSERT_TRUE(o->field());
    EXPECT_EQ(o->Object()->typeName(), "TextBox");
    EXPECT_EQ(o->Left(), 20);
    EXPECT_EQ(o->Top(), 30);
    EXPECT_EQ(o->Width(), 32);
    EXPECT_EQ(o->Height(), 15);
    EXPECT_EQ(o->shape().Type(), ShapeType::OLEControlObject);
}

TEST_F(ShapesTest, EmbeddedObjectAndItsShapeAreOne) {
    auto pic = addPicture();
    auto o = ole().Add("Forms.TextBox.1", 1, 2, 3, 4);
    o->setName("付款人全称_fkrmc_1");
    auto s = shapes().Item("付款人全称_fkrmc_1");
    // Compares addresses: the collection hands out the very shape inside the embedded object, not
    // a copy, which is why the moves below show on both sides.
    EXPECT_EQ(s.get(), &o->shape());
    s->setLeft(50);
    s->setTop(60);
    s->setWidth(70);
    s->setHeight(15);
    s->setVisible(false);
    EXPECT_EQ(o->Left(), 50);
    EXPECT_EQ(o->Top(), 60);
    EXPECT_EQ(o->Width(), 70);
    EXPECT_EQ(o->Height(), 15);
    EXPECT_FALSE(o->Visible());
    o->setTop(5);
    EXPECT_EQ(s->Top(), 5);
    // One stacking order: the picture is shape 1, the field shape 2 and embedded object 1.
    EXPECT_EQ(shapes().Item(2).get(), s.get());
    EXPECT_EQ(ole().Item(1).get(), o.get());
    // Item numbers are stacking positions, so sending the field to the back makes it shape 1 and
    // the picture shape 2. An index kept from before a ZOrder call may mean another shape after
    // it.
    o->ZOrder(msoSendToBack);
    EXPECT_EQ(shapes().Item(1).get(), s.get());
    EXPECT_EQ(pic->ZOrderPosition(), 2);
}

TEST_F(ShapesTest, NamesAreUniqueOnTheSheetIgnoringCase) {
    addField("Alpha");
    auto b = ole().Add("Forms.TextBox.1", 0, 0, 1, 1);
    // A refused rename leaves the old name in place, as the check for TextBox1 below shows.
    EXPECT_VB_ERROR(b->setName("ALPHA"), 1004);
    EXPECT_VB_ERROR(b->setName(""), 1004);
    EXPECT_EQ(b->Name(), "TextBox1");
    EXPECT_EQ(ole().Item("alpha")->Name(), "Alpha");
    auto pic = addPicture();
    // Names are unique across all kinds of shape, so a picture may not take a field's name either.
    EXPECT_VB_ERROR(pic->setName("alpha"), 1004);
    // A shape must not be found in conflict with itself.
    b->setName("TextBox1");   // its own name again
}

// Shapes are found by name through an index: it must follow every rename and deletion.
TEST_F(ShapesTest, LookUpByNameFollowsRenamesAndDeletions) {
    addField("Alpha");
    addField("Beta");
    auto a = ole().Item("Alpha"), b = ole().Item("Beta");
    // The rename has to drop the old index entry as well as add the new one; otherwise alpha would
    // still be found and the name would stay taken.
    a->setName("Gamma");
    EXPECT_EQ(shapes().find("alpha"), nullptr);
    EXPECT_EQ(ole().Item("GAMMA"), a);
    b->setName("Alpha");   // the name Alpha is free again
    EXPECT_EQ(ole().Item("alpha"), b);
    EXPECT_VB_ERROR(a->setName("ALPHA"), 1004);

    // After the deletion a can take the name Alpha, which works only if the index entry went with
    // the shape.
    b->Delete();
    EXPECT_EQ(shapes().find("Alpha"), nullptr);
    a->setName("Alpha");
    EXPECT_EQ(ole().Item("Alpha"), a);
    EXPECT_EQ(ole().Add("Forms.TextBox.1", 0, 0, 1, 1)->Name(), "TextBox1");
}

TEST_F(ShapesTest, MissingItemsRaiseTheHostsErrors) {
    addField("a");
    // Item raises an error for an unknown name, whereas find returns null. The two collections
    // also raise different numbers, 1004 here and -2147024809 for shapes, so they cannot share one
    // error path.
    EXPECT_VB_ERROR_TEXT(ole().Item("b"), 1004, "Unable to get the OLEObjects property of the Worksheet class");
    EXPECT_VB_ERROR(ole().Item(2), 1004);
    // Indexes start at 1, so with one field on the sheet both 0 and 2 are outside.
    EXPECT_VB_ERROR(ole().Item(0), 1004);
    EXPECT_VB_ERROR(shapes().Item("b"), -2147024809);
    EXPECT_VB_ERROR(shapes().Item(2), -2147024809);
    EXPECT_EQ(ole().find("b"), nullptr);
}

TEST_F(ShapesTest, OLEObjectsSkipOtherShapes) {
    addPicture();
    addField("f1");
    addButton("打印", "PrintBT");
    addField("f2");
    EXPECT_EQ(shapes().Count(), 4);
    EXPECT_EQ(ole().Count(), 2);
    // f2 is the fourth shape but the second embedded object: the index counts embedded objects
    // only.
    EXPECT_EQ(ole().Item(2)->Name(), "f2");
}

// ZOrder steps, with the sheet A B C D E (A at the back) and C hidden.
struct ZOrderCase {
    const char* shape;
    int command;
    Names expected;
};

class ZOrderTest : public ShapesTest, public ::testing::WithParamInterface<ZOrderCase> {};

TEST_P(ZOrderTest, MovesAsTheHostDoes) {
    // Each new field goes on top, so adding them in this order puts A at the back and E in front.
    for (const char* n : {"A", "B", "C", "D", "E"})
        addField(n);
    // A hidden shape keeps its place in the order and counts as a step. B brought forward once
    // therefore only passes C and does not yet pass D.
    ole().Item("C")->setVisible(false);
    const ZOrderCase& c = GetParam();
    shapes().Item(c.shape)->ZOrder(c.command);
    EXPECT_EQ(order(shapes()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ZOrderTest,
    ::testing::Values(ZOrderCase{"B", msoBringForward, {"A", "C", "B", "D", "E"}},   // over the hidden C
                      ZOrderCase{"D", msoSendBackward, {"A", "B", "D", "C", "E"}},   // under the hidden C
                      ZOrderCase{"E", msoBringForward, {"A", "B", "C", "D", "E"}},   // already in front
                      ZOrderCase{"A", msoSendBackward, {"A", "B", "C", "D", "E"}},   // already at the back
                      ZOrderCase{"B", msoBringToFront, {"A", "C", "D", "E", "B"}},
                      ZOrderCase{"D", msoSendToBack, {"D", "A", "B", "C", "E"}},
                      ZOrderCase{"C", msoBringForward, {"A", "B", "D", "C", "E"}}));

TEST_F(ShapesTest, ZOrderRefusesUnknownCommands) {
    addField("a");
    EXPECT_VB_ERROR(shapes().Item("a")->ZOrder(4), vb::Err::InvalidCall);
}

TEST_F(ShapesTest, AdjacentFieldsStepBackTogetherInOrder) {
    // What moving two selected rows up does: each steps back once, top row first.
    for (const char* n : {"A", "B", "C", "D"})
        addField(n);
    // From A B C D the first step gives B A C D and the second B C A D. The other way round, C
    // would pass B and then B would pass C, and the order would be A B C D again.
    shapes().Item("B")->ZOrder(msoSendBackward);
    shapes().Item("C")->ZOrder(msoSendBackward);
    EXPECT_EQ(order(shapes()), (Names{"B", "C", "A", "D"}));
    // Going forward the front shape has to move first: C passes A, then B passes A. Starting with
    // B would only swap the two twice.
    shapes().Range(Names{"B", "C"})->ZOrder(msoBringForward);
    EXPECT_EQ(order(shapes()), (Names{"A", "B", "C", "D"}));
}

struct AlignCase {
    int command;
    // Left and top of a (10,100 20x10), b (40,80 10x30), c (25,90 30x10) afterwards.
    double a[2], b[2], c[2];
};

class AlignTest : public ShapesTest, public ::testing::WithParamInterface<AlignCase> {};

// Worked from the group's edges: with centres at 32.5, a is 20 wide and gets 32.5 - 10 = 22.5, b
// gets 27.5 and c 17.5. With the right edge at 55 the lefts are 35, 45 and 25. With the bottom at
// 110 the tops are 100, 80 and 100.
TEST_P(AlignTest, LinesTheShapesUp) {
    auto a = shapes().AddShape(1, 10, 100, 20, 10);
    auto b = shapes().AddShape(1, 40, 80, 10, 30);
    auto c = shapes().AddShape(1, 25, 90, 30, 10);
    // With false as the second argument the shapes line up on the group's own bounds, as the
    // expected places show.
    shapes().Range(Names{a->Name(), b->Name(), c->Name()})->Align(GetParam().command, false);
    const AlignCase& e = GetParam();
    // The results are whole or half numbers, which a double holds exactly, so they can be compared
    // without a tolerance.
    EXPECT_EQ(a->Left(), e.a[0]);
    EXPECT_EQ(a->Top(), e.a[1]);
    EXPECT_EQ(b->Left(), e.b[0]);
    EXPECT_EQ(b->Top(), e.b[1]);
    EXPECT_EQ(c->Left(), e.c[0]);
    EXPECT_EQ(c->Top(), e.c[1]);
    EXPECT_EQ(a->Width(), 20);   // sizes stay
    EXPECT_EQ(b->Height(), 30);
}

// The group spans lefts 10..55 (middle 32.5) and tops 80..110 (middle 95).
INSTANTIATE_TEST_SUITE_P(
    Commands, AlignTest,
    ::testing::Values(AlignCase{msoAlignLefts, {10, 100}, {10, 80}, {10, 90}},
                      AlignCase{msoAlignCenters, {22.5, 100}, {27.5, 80}, {17.5, 90}},
                      AlignCase{msoAlignRights, {35, 100}, {45, 80}, {25, 90}},
                      AlignCase{msoAlignTops, {10, 80}, {40, 80}, {25, 80}},
                      AlignCase{msoAlignMiddles, {10, 90}, {40, 80}, {25, 90}},
                      AlignCase{msoAlignBottoms, {10, 100}, {40, 80}, {25, 100}}));

TEST_F(ShapesTest, AlignBottomsOfFieldsThroughTheSelection) {
    auto a = addField("a", 0, 10, 20, 15);
    auto b = addField("b", 30, 40, 20, 10);
    shapes().Range(Names{"a", "b"})->Select();
    auto sel = shapes().selection();
    ASSERT_EQ(sel.size(), 2u);
    ShapeRange(sel).Align(msoAlignBottoms);
    // The bottoms are 10 + 15 = 25 and 40 + 10 = 50. The lower one counts, so a moves to 50 - 15 =
    // 35 and b stays.
    EXPECT_EQ(ole().Item("a")->Top(), 35);
    EXPECT_EQ(ole().Item("b")->Top(), 40);
    EXPECT_VB_ERROR(ShapeRange(sel).Align(9), vb::Err::InvalidCall);
}

TEST_F(ShapesTest, CopyAndPasteOntoAnotherSheet) {
    auto b = addButton("目录", "DiryShow");
    b->setPrintObject(false);
    b->setText("目录");
    auto c = addButton("打印", "PrintBT");
    // Both shapes go onto the clipboard as one group, and pasting keeps their order: 目录 is item 1,
    // 打印 item 2.
    shapes().Range(Names{"目录", "打印"})->Copy();
    // The other sheet already has a shape called 打印: that copy gets a new default name.
    auto taken = other_->Shapes().AddShape(1, 0, 0, 5, 5);
    taken->setName("打印");
    auto pasted = other_->Shapes().Paste();
    ASSERT_EQ(pasted->Count(), 2);
    EXPECT_EQ(pasted->Item(1)->Name(), "目录");
    EXPECT_NE(pasted->Item(2)->Name(), "打印");
    // Only the name gives way to the clash; the macro is still the copied one.
    EXPECT_EQ(pasted->Item(2)->OnAction(), "PrintBT");
    auto copy = other_->Shapes().Item("目录");
    EXPECT_EQ(copy->OnAction(), "DiryShow");
    EXPECT_EQ(copy->Width(), 60);
    EXPECT_EQ(copy->Height(), 20);
    EXPECT_FALSE(copy->PrintObject());
    EXPECT_EQ(copy->Text(), "目录");
    // The paste makes new shapes, so later changes to one sheet's button do not reach the other's.
    EXPECT_NE(copy.get(), b.get());
    EXPECT_EQ(other_->Shapes().selection().size(), 2u);   // the pasted shapes are selected
    EXPECT_EQ(shapes().Count(), 2);                       // the originals stay
}

TEST_F(ShapesTest, PastedFieldKeepsItsTextAndLook) {
    auto f = addField("日_Xri_1");
    f->setText("30");
    f->setBorderStyle(fmBorderStyleSingle);
    shapes().Item("日_Xri_1")->Copy();
    other_->Shapes().Paste();
    auto copy = other_->OLEObjects().Item("日_Xri_1")->field();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Text(), "30");
    EXPECT_EQ(copy->BorderStyle(), fmBorderStyleSingle);
    // The text is changed on the copy to show that the field's content was copied as well and is
    // not shared.
    copy->setText("31");
    EXPECT_EQ(f->Text(), "30");
}

TEST_F(ShapesTest, PasteWithNothingCopiedFails) {
    EXPECT_VB_ERROR(shapes().Paste(), 1004);
}

TEST_F(ShapesTest, PicturesAreShownAndHiddenByType) {
    auto p1 = addPicture();
    auto p2 = addPicture();
    auto button = addButton("清空", "TxbClear");
    addField("f");
    EXPECT_NE(p1->Name(), p2->Name());
    EXPECT_EQ(p1->Type(), ShapeType::Picture);
    // Hiding changes neither the number nor the order of the shapes, so it can be done while
    // walking through them. The type test leaves buttons and fields as they are.
    for (const auto& s : shapes().items())
        if (s->Type() == ShapeType::Picture || s->Type() == ShapeType::LinkedPicture)
            s->setVisible(false);
    EXPECT_FALSE(p1->Visible());
    EXPECT_FALSE(p2->Visible());
    EXPECT_TRUE(button->Visible());
    EXPECT_TRUE(ole().Item("f")->Visible());
}

TEST_F(ShapesTest, PictureTakesItsOwnSizeAtMinusOne) {
    // Left out, width and height come from the bitmap: 800 by 400 pixels at 96 dpi are 600 by 300
    // points.
    auto s = shapes().AddPicture(std::make_shared<vb::Picture>(800, 400), 0, 0);
    EXPECT_EQ(s->Width(), 600);
    EXPECT_EQ(s->Height(), 300);
    // A search from the end that is limited to position 0 tests whether the name starts with this
    // text.
    EXPECT_EQ(s->Name().rfind("Picture ", 0), 0u);
    // Pictures keep their proportions until the lock is taken off.
    s->setWidth(300);
    EXPECT_EQ(s->Height(), 150);
    s->setLockAspectRatio(false);
    // Width goes from 300 back to 600, and with the lock off the height stays 150 instead of
    // doubling.
    s->setWidth(600);
    EXPECT_EQ(s->Height(), 150);
}

TEST_F(ShapesTest, AddPictureFromAMissingFile) {
    EXPECT_VB_ERROR(shapes().AddPicture("/nonexistent/凭证.jpg", false, true, 0, 0), vb::Err::FileNotFound);
    // A failed load must not leave an empty shape behind.
    EXPECT_EQ(shapes().Count(), 0);
}

TEST_F(ShapesTest, DeleteTakesTheShapeOffTheSheet) {
    addField("a");
    auto b = ole().Add("Forms.TextBox.1", 0, 0, 1, 1);
    b->setName("b");
    addPicture()->Delete();
    b->Delete();
    EXPECT_EQ(order(shapes()), Names{"a"});
    EXPECT_EQ(ole().Count(), 1);
    // The pointer still holds the object, but once off the sheet it raises an error when used.
    EXPECT_VB_ERROR(b->Left(), 1004);
    EXPECT_EQ(ole().Add("Forms.TextBox.1", 0, 0, 1, 1)->Name(), "TextBox1");
}

TEST_F(ShapesTest, ProtectedDrawingObjectsRefuseCodeUnlessUserInterfaceOnly) {
    auto f = addField("a");
    auto o = ole().Item("a");
    ProtectOptions lock;
    lock.Password = "pw";
    // Here only the password is set, so the lock applies to code too. Moving, sizing, deleting,
    // adding and restacking are all refused.
    sheet_->Protect(lock);
    EXPECT_VB_ERROR(o->setLeft(5), 1004);
    EXPECT_VB_ERROR(shapes().Item("a")->setWidth(5), 1004);
    EXPECT_VB_ERROR(o->Delete(), 1004);
    EXPECT_VB_ERROR(ole().Add("Forms.TextBox.1", 0, 0, 1, 1), 1004);
    EXPECT_VB_ERROR(o->ZOrder(msoSendToBack), 1004);
    // The control itself is not a drawing object: its look and text still change.
    f->setBorderStyle(fmBorderStyleSingle);
    f->setText("x");
    EXPECT_EQ(f->Text(), "x");

    sheet_->Unprotect("pw");
    lock.UserInterfaceOnly = true;
    sheet_->Protect(lock);
    // This same call raised 1004 under the first lock; only UserInterfaceOnly has changed.
    o->setLeft(5);
    EXPECT_EQ(o->Left(), 5);
}

TEST_F(ShapesTest, ClickOnAToolButtonRunsItsMacro) {
    addButton("打印", "PrintBT")->userClick();
    // A button without a macro can be clicked and does nothing, so the log holds a single entry.
    addButton("空", "")->userClick();
    EXPECT_EQ(log_.macros, Names{"PrintBT"});
}

TEST_F(ShapesTest, StatesRestoreTheSameDrawingLayer) {
    addPicture()->setPrintObject(false);
    auto f = addField("金额");
    f->setText("8888.03");
    f->Font().setSize(11);
    addButton("目录", "DiryShow");
    const auto saved = shapes().states();
    // Building the shapes may have logged events. Clearing them here makes the later check speak
    // for the restore alone.
    log_.events.clear();
    // The states are restored in the order they were saved, from back to front. As each shape goes
    // on top of the last, this rebuilds the stacking order.
    for (const auto& s : saved)
        other_->Shapes().restore(s);
    EXPECT_EQ(order(other_->Shapes()), order(shapes()));
    const auto again = other_->Shapes().states();
    ASSERT_EQ(again.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(again[i].name, saved[i].name);
        EXPECT_EQ(again[i].printObject, saved[i].printObject);
        EXPECT_EQ(again[i].onAction, saved[i].onAction);
        EXPECT_EQ(again[i].field, saved[i].field);
    }
    EXPECT_TRUE(log_.events.empty());   // restoring raises no events
    // Unlike Paste, restore does not give a new name on a clash: a second shape with the same name
    // is refused.
    EXPECT_VB_ERROR(other_->Shapes().restore(saved[0]), 1004);
}

} // namespace
} // namespace host
