/*
 * Checks the scroll bars of list boxes, list views and trees: when they show, how far they reach,
 * and how a person or code moves the view. The expected numbers follow from the control sizes in
 * the frmLists design and a row height of 11.25 points. Most tests fill a control, ask
 * scrollMetrics for its limits and compare these with the top row or left offset reached.
 */
#include "platform/forms/scrolling.h"

#include <gtest/gtest.h>

#include "platform/forms/form_set.h"
#include "platform/forms/list_box.h"
#include "platform/forms/list_view.h"
#include "platform/forms/sample_forms.h"
#include "platform/forms/tree_view.h"
#include "platform/forms/user_action_refused.h"
#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

// ListBox2 is 30 × 100 points at 9 points: rows 11.25 apart, 96 points inside its edge, so 8
// rows fit. ListView1 is 200 × 100 points; its three columns (0 + 250 + 200) are wider than it.
class ScrollingTest : public ::testing::Test {
protected:
    ScrollingTest() : scope(user) { form().Show(forms::ShowMode::Modeless); }
    sample::frmLists& form() { return forms.get<sample::frmLists>(); }
    forms::ListBox& steps() { return form().listBox("ListBox2"); }
    forms::ListView& view() { return form().listView("ListView1"); }
    // Each row's text equals its index, and rows are added to those already there.
    void fillSteps(int n) {
        for (int i = 0; i < n; ++i) steps().AddItem(std::to_string(i));
    }
    // At most 3 columns may be asked for, because the width table has three entries. Keys get a
    // letter in front, since a purely numeric key is refused.
    void fillView(int columns, int items) {
        const double widths[] = {0, 250, 200};
        for (int k = 0; k < columns; ++k) view().ColumnHeaders().Add({}, {}, "列" + std::to_string(k), widths[k]);
        for (int i = 0; i < items; ++i) view().ListItems().Add({}, "k" + std::to_string(i), std::to_string(i));
    }
    // Gives the message of the refusal, or an empty text if the scroll went through. Any other
    // exception passes on to the test.
    std::string refusal(forms::Control& c, int rows, double points) {
        try {
            c.userScroll(rows, points);
        } catch (const forms::UserActionRefused& e) {
            return e.what();
        }
        return "";
    }

    qxtest::TestUser user;
    vb::UserScope scope;
    forms::FormSet forms;
};

TEST_F(ScrollingTest, AListShowsItsVerticalBarOnlyWhenItsRowsAreMoreThanFit) {
    struct Case {
        int rows;
        bool bar;
        int maxTop;
    };
    // Eight rows need 90 of the 96 points and fit; nine need 101.25 and bring the bar. The
    // furthest top row is the count less the 8 that fit, so 20 rows give 12.
    for (const Case c : {Case{8, false, 0}, Case{9, true, 1}, Case{20, true, 12}}) {
        steps().Clear();
        fillSteps(c.rows);
        const forms::ScrollMetrics m = forms::scrollMetrics(steps());
        EXPECT_EQ(m.vertical, c.bar) << c.rows << " rows";
        EXPECT_FALSE(m.horizontal);
        EXPECT_EQ(m.maxTopRow, c.maxTop) << c.rows << " rows";
        EXPECT_DOUBLE_EQ(m.viewWidth, c.bar ? 30 - 4 - forms::kScrollBarPoints : 26);
    }
}

TEST_F(ScrollingTest, AReportWiderThanItsViewShowsTheHorizontalBarWhichMayBringTheVerticalOne) {
    // Header 11.25, bar 12: 100 - 4 - 11.25 - 12 = 72.75 points of rows, 6 whole rows.
    struct Case {
        int items;
        bool vertical;
    };
    // Seven rows need 78.75 points. They would fit in the 84.75 left under the header, but not in
    // the 72.75 left once the horizontal bar is there, so one bar brings the other.
    for (const Case c : {Case{6, false}, Case{7, true}}) {
        view().ListItems().Clear();
        view().ColumnHeaders().Clear();
        fillView(3, c.items);
        const forms::ScrollMetrics m = forms::scrollMetrics(view());
        EXPECT_TRUE(m.horizontal) << c.items;
        EXPECT_EQ(m.vertical, c.vertical) << c.items;
        EXPECT_EQ(m.rowsShown, 6);
        // The columns add up to 450, and the view is measured after the vertical bar has taken its
        // share.
        EXPECT_DOUBLE_EQ(m.maxLeft, 450 - m.viewWidth);
    }
    view().ColumnHeaders().Clear();
    view().ListItems().Clear();
    fillView(1, 3);
    EXPECT_FALSE(forms::scrollMetrics(view()).horizontal) << "one column of width 0 fits";
}

TEST_F(ScrollingTest, ScrollingStopsWhereTheBarsEnd) {
    fillSteps(12); // 4 rows more than fit
    steps().userScroll(3, 0);
    EXPECT_EQ(steps().TopIndex(), 3);
    // 3 + 10 would be 13, but with 12 rows and 8 shown the top row stops at 4.
    steps().userScroll(10, 0);
    EXPECT_EQ(steps().TopIndex(), 4) << "the last row at the bottom";
    steps().userScroll(-100, 0);
    EXPECT_EQ(steps().TopIndex(), 0);

    fillView(3, 2);
    // Far more than the columns are wide, so the offset must stop at its limit.
    view().userScroll(0, 1000);
    EXPECT_DOUBLE_EQ(view().scrollPosition().left, forms::scrollMetrics(view()).maxLeft);
    view().userScroll(0, -30);
    EXPECT_DOUBLE_EQ(view().scrollPosition().left, forms::scrollMetrics(view()).maxLeft - 30);
}

TEST_F(ScrollingTest, ScrollingIsRefusedWhereNoBarShowsAndByControlsThatDoNotScroll) {
    fillSteps(3);
    EXPECT_EQ(refusal(steps(), 1, 0), "frmLists.ListBox2: cannot scroll: it shows no vertical scroll bar");
    EXPECT_EQ(refusal(steps(), 0, 5), "frmLists.ListBox2: cannot scroll: it shows no horizontal scroll bar");
    EXPECT_EQ(refusal(form().comboBox("ComboBox1"), 1, 0),
              "frmLists.ComboBox1: cannot scroll: a ComboBox does not scroll");
    // Makes 13 rows together with the three above, enough for a bar. The refusal that follows is
    // therefore due to the control being hidden.
    fillSteps(10);
    steps().setVisible(false);
    EXPECT_NE(refusal(steps(), 1, 0), "");
    EXPECT_EQ(steps().TopIndex(), 0);
}

TEST_F(ScrollingTest, CodeThatMakesARowCurrentOrShowsAnItemScrollsItIntoView) {
    fillSteps(20);
    // Scrolls no more than needed: with 8 rows shown, row 15 is the last one when row 8 is on top.
    steps().setListIndex(15);
    EXPECT_EQ(steps().TopIndex(), 8) << "row 15 at the bottom of the 8 shown";
    steps().setListIndex(2);
    EXPECT_EQ(steps().TopIndex(), 2) << "row 2 at the top";
    // Row 19 exists, so the call is accepted and held at 12; row 20 doesn't exist and raises an
    // error.
    steps().setTopIndex(19);
    EXPECT_EQ(steps().TopIndex(), 12) << "no further than the bar reaches";
    EXPECT_VB_ERROR(steps().setTopIndex(20), 380);

    fillView(1, 30);
    // Items count from 1 but top rows from 0, so item 25 is row 24 and stands at the bottom when
    // the top row is 25 less the rows shown.
    view().ListItems().Item(25).EnsureVisible();
    const forms::ScrollMetrics m = forms::scrollMetrics(view());
    EXPECT_EQ(view().scrollPosition().topRow, 25 - m.rowsShown);
}

TEST_F(ScrollingTest, AListThatLosesRowsShowsFromWhereItsBarNowReaches) {
    fillSteps(20);
    steps().userScroll(12, 0);
    // Ten rows are left of twenty, so the top row falls from 12 to 10 - 8 = 2.
    for (int i = 0; i < 10; ++i) steps().RemoveItem(0);
    EXPECT_EQ(steps().TopIndex(), 2);
    steps().Clear();
    EXPECT_EQ(steps().TopIndex(), 0);
}

TEST_F(ScrollingTest, ATreeCountsTheNodesThatShow) {
    forms::TreeView& tree = form().treeView("TreeView1"); // 150 high: 13 rows fit
    forms::Node& top = tree.Nodes().Add({}, {}, "top", "用途");
    for (int i = 0; i < 20; ++i) tree.Nodes().Add(vb::Variant("top"), forms::tvwChild, "c" + std::to_string(i), "货款");
    EXPECT_FALSE(forms::scrollMetrics(tree).vertical) << "collapsed, one row";
    top.setExpanded(true);
    EXPECT_TRUE(forms::scrollMetrics(tree).vertical);
    tree.Nodes().Item("c19").EnsureVisible();
    // The open parent and its 20 children make 21 rows, and c19 is the last of them, so the tree
    // is scrolled to its end.
    EXPECT_EQ(tree.scrollPosition().topRow, 21 - forms::scrollMetrics(tree).rowsShown);
}

} // namespace
