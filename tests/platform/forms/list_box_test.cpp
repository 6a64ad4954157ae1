/*
 * Exercises two list boxes of frmLists, one with extended selection and one with single selection
 * whose value is the row index. Rows are changed either as code does it, through setters, or as a
 * person does it, through the user functions. The tests then compare the selection, the current
 * row and the event log of the form. Refusals come in two kinds: a VB error number for code and
 * UserActionRefused for a person.
 */
#include "platform/forms/list_box.h"

#include <gtest/gtest.h>

#include "platform/forms/form_set.h"
#include "platform/forms/sample_forms.h"
#include "platform/forms/user_action_refused.h"
#include "platform/vb/variant.h"
#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

using Log = std::vector<std::string>;

// Fills both lists and then clears the log, so a test sees just the events it causes. Rows 0 and 2
// of the first list share one text on purpose. The members are destroyed in reverse order, so the
// forms go while the user scope still stands.
class ListBoxTest : public ::testing::Test {
protected:
    ListBoxTest() : scope(user) {
        form().Show(forms::ShowMode::Modeless);
        for (const char* t : {"年", "月", "年", "金额"}) fields().AddItem(t);
        for (const char* t : {"-", "1", "2", "3"}) steps().AddItem(t);
        form().log.clear();
    }
    sample::frmLists& form() { return forms.get<sample::frmLists>(); }
    forms::ListBox& fields() { return form().listBox("ListBox1"); }
    forms::ListBox& steps() { return form().listBox("ListBox2"); }
    std::vector<bool> selection() {
        std::vector<bool> s;
        for (int i = 0; i < fields().ListCount(); ++i) s.push_back(fields().Selected(i));
        return s;
    }

    qxtest::TestUser user;
    vb::UserScope scope;
    forms::FormSet forms;
};

TEST_F(ListBoxTest, ExtendedSelectionTakesSeveralRowsAndRepeatedTextsPickTheirNextRow) {
    // The first "年" takes row 0 and the second goes on to row 2, which is also left as the current
    // row.
    fields().userSelect({"年", "年"});
    EXPECT_EQ(selection(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(fields().selectedCount(), 2);
    EXPECT_EQ(fields().ListIndex(), 2);

    fields().userSelectIndex({1, 3});
    EXPECT_EQ(selection(), (std::vector<bool>{false, true, false, true}));
}

TEST_F(ListBoxTest, ExtendedSelectionRaisesChangePerChangedRowAndNoClick) {
    fields().userSelectIndex({0, 1});
    EXPECT_EQ(form().log, (Log{"ListBox1_Change", "ListBox1_Change"}));
    form().log.clear();
    // Row 1 was selected already and stays so; just row 0 changes, hence one event and not two.
    fields().userSelectIndex({1});
    EXPECT_EQ(form().log, Log{"ListBox1_Change"});
    EXPECT_TRUE(fields().Value().isNull());
}

// Ctrl+click on the last selected row of a multi-select list leaves none; a single-select list
// keeps its row.
TEST_F(ListBoxTest, AMultiSelectListCanBeLeftWithNoRowSelectedASingleSelectOneCannot) {
    fields().userSelectIndex({2});
    form().log.clear();
    fields().userSelectIndex({});
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(form().log, Log{"ListBox1_Change"});
    steps().userSelectIndex({1});
    EXPECT_THROW(steps().userSelectIndex({}), forms::UserActionRefused);
    EXPECT_EQ(steps().ListIndex(), 1);
}

TEST_F(ListBoxTest, BoundColumnZeroMakesTheValueTheRowIndex) {
    steps().setValue(vb::Variant(int32_t{2}));
    EXPECT_EQ(steps().ListIndex(), 2);
    EXPECT_EQ(steps().Text(), "2");
    EXPECT_EQ(steps().Value().toLong(), 2);
    steps().setListIndex(0);
    // Row 0 shows "-", so a value of 0 can come from the index alone and not from the text.
    EXPECT_EQ(steps().Value().toLong(), 0);
    EXPECT_VB_ERROR(steps().setValue(vb::Variant(int32_t{4})), 380);
}

TEST_F(ListBoxTest, SingleSelectionRaisesChangeThenClickWhenTheRowChangesByCodeOrByThePerson) {
    steps().setListIndex(1);
    // Setting the row that is already current must add nothing to the log.
    steps().setListIndex(1);
    steps().userSelect({"3"});
    EXPECT_EQ(form().log, (Log{"ListBox2_Change 1", "ListBox2_Click", "ListBox2_Change 3", "ListBox2_Click"}));
    EXPECT_THROW(steps().userSelectIndex({0, 1}), forms::UserActionRefused);
}

TEST_F(ListBoxTest, RowsAndColumnsOutsideTheListAreRefused) {
    // Four rows are numbered 0 to 3, so row 4 is the first one refused.
    EXPECT_VB_ERROR(fields().List(4, 0), 381);
    EXPECT_VB_ERROR(fields().List(0, 10), 381);
    EXPECT_VB_ERROR(steps().setListIndex(4), 380);
    EXPECT_VB_ERROR(fields().AddItem("x", 9), 380);
    fields().setList(0, 1, "Xnian");
    EXPECT_EQ(fields().List(0, 1), "Xnian");
    // Column takes the column first and List takes the row first, so both calls read the same
    // cell.
    EXPECT_EQ(fields().Column(1, 0), "Xnian");
    EXPECT_THROW(fields().userSelect({"日"}), forms::UserActionRefused);
}

TEST_F(ListBoxTest, ColumnWidthsThatAreNoWidthsAreRefusedAndChangeNothing) {
    for (const char* bad : {"abc", "10;x", "-5", "3 mm", "1e999"}) {
        SCOPED_TRACE(bad);
        EXPECT_VB_ERROR(fields().setColumnWidths(bad), 380);
        EXPECT_EQ(fields().ColumnWidths(), "");
    }
    // Minus one, units, blanks around a number and an empty entry are all accepted, and the text
    // is given back exactly as it was set.
    fields().setColumnWidths("-1;2.5 cm; 36 ;;1 in");
    EXPECT_EQ(fields().ColumnWidths(), "-1;2.5 cm; 36 ;;1 in");
}

TEST_F(ListBoxTest, RemovingAndClearingMoveTheCurrentRow) {
    steps().setListIndex(2);
    // The current row stays with its text: "2" moves from row 2 to 1 when row 0 goes, and back to
    // 2 when a row is put in front.
    steps().RemoveItem(0);
    EXPECT_EQ(steps().ListIndex(), 1);
    EXPECT_EQ(steps().Text(), "2");
    steps().AddItem("first", 0);
    EXPECT_EQ(steps().ListIndex(), 2);
    steps().Clear();
    EXPECT_EQ(steps().ListIndex(), -1);
    EXPECT_EQ(steps().ListCount(), 0);
}

} // namespace
