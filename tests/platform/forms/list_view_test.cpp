/*
 * Exercises a list view with three columns: keys, sub-items, selection, removal, sorting and what
 * a person's pick raises. Items are added through one helper, and positions are counted from 1.
 * Bad keys, indexes and sub-items are told apart by their error numbers, while a pick that matches
 * no row throws UserActionRefused.
 */
#include "platform/forms/list_view.h"

#include <gtest/gtest.h>

#include "platform/forms/form_set.h"
#include "platform/forms/sample_forms.h"
#include "platform/forms/user_action_refused.h"
#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

using Log = std::vector<std::string>;

class ListViewTest : public ::testing::Test {
protected:
    ListViewTest() : scope(user) {
        form().Show(forms::ShowMode::Modeless);
        list().ColumnHeaders().Add({}, {}, "序号", 0);
        list().ColumnHeaders().Add({}, {}, "行名", 250);
        list().ColumnHeaders().Add({}, {}, "行号", 200, forms::lvwColumnRight);
    }
    sample::frmLists& form() { return forms.get<sample::frmLists>(); }
    forms::ListView& list() { return form().listView("ListView1"); }
    // The letter in front of the number is needed because a purely numeric key is refused with
    // 35603. Add comes first, so a repeated key raises its error before any sub-item is written.
    forms::ListItem& bank(const std::string& number, const std::string& name) {
        forms::ListItem& item = list().ListItems().Add({}, "I" + number, number);
        item.setSubItems(1, name);
        item.setSubItems(2, number);
        return item;
    }

    qxtest::TestUser user;
    vb::UserScope scope;
    forms::FormSet forms;
};

TEST_F(ListViewTest, ARepeatedKeyIsRefusedAndTheListKeepsTheFirstItem) {
    bank("102", "工行");
    EXPECT_VB_ERROR_TEXT(bank("102", "工行二"), 35602, "Key is not unique in collection");
    ASSERT_EQ(list().ListItems().Count(), 1);
    EXPECT_EQ(list().ListItems()("I102").SubItems(1), "工行");
    // Items without a key never clash.
    list().ListItems().Add({}, "", "a");
    list().ListItems().Add({}, "", "b");
    EXPECT_EQ(list().ListItems().Count(), 3);
}

TEST_F(ListViewTest, SubItemsFollowTheColumnsAndOthersAreRefused) {
    forms::ListItem& item = bank("103", "农行");
    EXPECT_EQ(item.Text(), "103");
    EXPECT_EQ(item.SubItems(2), "103");
    // Three columns leave sub-items 1 and 2, since the first column shows the item's own text; 0
    // and 3 are therefore refused.
    EXPECT_VB_ERROR(item.SubItems(3), 380);
    EXPECT_VB_ERROR(item.setSubItems(0, "x"), 380);
    EXPECT_EQ(list().ColumnHeaders().Item(1).Alignment(), forms::lvwColumnLeft);
    EXPECT_EQ(list().ColumnHeaders().Item(3).Alignment(), forms::lvwColumnRight);
}

TEST_F(ListViewTest, TheFirstItemAddedIsSelectedAndSelectingAnotherMovesTheSelection) {
    forms::ListItem& first = bank("1", "甲");
    forms::ListItem& second = bank("2", "乙");
    EXPECT_EQ(list().SelectedItem(), &first);
    second.setSelected(true);
    EXPECT_EQ(list().SelectedItem(), &second);
    EXPECT_FALSE(first.Selected());
    list().ListItems().Clear();
    EXPECT_EQ(list().SelectedItem(), nullptr);
    // Clear ends the old items, so their references must not be used from here on. The next item
    // counts as the first again: index 1, and selected without being asked.
    EXPECT_EQ(bank("3", "丙").Index(), 1);
    EXPECT_EQ(list().SelectedItem()->Text(), "3");
}

TEST_F(ListViewTest, RemovingRenumbersTheItemsAndUnknownKeysAreNotFound) {
    bank("1", "甲");
    bank("2", "乙");
    bank("3", "丙");
    list().ListItems().Remove("I1");
    EXPECT_EQ(list().ListItems()("I3").Index(), 2);
    // A number removes by position. After I1 has gone, position 1 is I2, so I3 is the one left.
    list().ListItems().Remove(1);
    EXPECT_EQ(list().ListItems().Count(), 1);
    // An unknown key and a position past the end have different error numbers.
    EXPECT_VB_ERROR(list().ListItems()("I1"), 35601);
    EXPECT_VB_ERROR(list().ListItems()(5), 35600);
    EXPECT_VB_ERROR(list().ListItems().Add({}, "12", "numeric key"), 35603);
}

TEST_F(ListViewTest, APersonsSelectionRaisesItemClickThenClick) {
    bank("1", "甲");
    bank("2", "乙");
    form().log.clear();
    // Item 1 is selected from being added first, so this pick really moves the selection.
    list().userSelect({"2"});
    EXPECT_EQ(form().log, (Log{"ItemClick 2", "ListView1_Click 2"}));
    EXPECT_THROW(list().userSelect({"9"}), forms::UserActionRefused);
}

TEST_F(ListViewTest, APersonPicksARowByWhatItShowsTextFirst) {
    bank("1", "甲");
    bank("2", "乙");
    bank("3", "1");  // shows "1" in a later column: the first column's "1" still wins
    form().log.clear();
    // No item has this as its text, so the match comes from the second column of item 2.
    list().userSelect({"乙"});
    EXPECT_EQ(form().log, (Log{"ItemClick 2", "ListView1_Click 2"}));
    form().log.clear();
    list().userSelect({"1"});
    EXPECT_EQ(form().log, (Log{"ItemClick 1", "ListView1_Click 1"}));
}

TEST_F(ListViewTest, SortedListsOrderTheirItemsByTheSortKey) {
    bank("3", "丙");
    bank("1", "甲");
    list().setSortKey(0);
    list().setSorted(true);
    // Added after sorting was switched on, this item must land between the other two and not at
    // the end.
    bank("2", "乙");
    EXPECT_EQ(list().ListItems()(1).Text(), "1");
    EXPECT_EQ(list().ListItems()(2).Text(), "2");
    EXPECT_EQ(list().ListItems()(3).Text(), "3");
}

} // namespace
