/*
 * Exercises a tree view's node collection, its selection and the events it raises, on a form that
 * a form set supplies. Each test starts from the same five nodes in two top branches, which the
 * fixture adds with keys that the tests then use to reach them. The form keeps a log of the
 * events, and tests compare it with what they expect.
 */
#include "platform/forms/tree_view.h"

#include <gtest/gtest.h>

#include "platform/forms/form_set.h"
#include "platform/forms/sample_forms.h"
#include "platform/forms/user_action_refused.h"
#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

using Log = std::vector<std::string>;
using forms::tvwChild;

class TreeViewTest : public ::testing::Test {
protected:
    TreeViewTest() : scope(user) {
        form().Show(forms::ShowMode::Modeless);
        // The common-information list's shape: types on top, items below them.
        nodes().Add({}, {}, "用途", "用途");
        nodes().Add("用途", tvwChild, "key电费3", "电费");
        nodes().Add("用途", tvwChild, "key水费4", "水费");
        nodes().Add({}, {}, "来源", "来源");
        nodes().Add("来源", tvwChild, "key自有5", "自有");
        // Drops whatever showing the form and filling the tree has logged, so that a test can
        // compare the whole log with the events of its own steps.
        form().log.clear();
    }
    sample::frmLists& form() { return forms.get<sample::frmLists>(); }
    forms::TreeView& tree() { return form().treeView("TreeView1"); }
    forms::Nodes& nodes() { return tree().Nodes(); }

    // The order of these members matters: scope is built from user, so user must stand before it.
    // The form set comes last and is therefore destroyed first, while the user and its scope still
    // exist.
    qxtest::TestUser user;
    vb::UserScope scope;
    forms::FormSet forms;
};

TEST_F(TreeViewTest, ARepeatedKeyIsRefusedWithError35602) {
    EXPECT_VB_ERROR_TEXT(nodes().Add({}, {}, "用途", "用途"), 35602, "Key is not unique in collection");
    EXPECT_VB_ERROR(nodes().Add("用途", tvwChild, "key电费3", "电费"), 35602);
    // Still five after two refused adds, so a refused key leaves no half-added node behind.
    EXPECT_EQ(nodes().Count(), 5);
    // An unknown relative and a key that reads as a number each have an error number of their own,
    // apart from the one for a repeated key.
    EXPECT_VB_ERROR(nodes().Add("没有", tvwChild, "k", "x"), 35601);
    EXPECT_VB_ERROR(nodes().Add({}, {}, "12", "numeric key"), 35603);
}

TEST_F(TreeViewTest, FullPathJoinsTheTextsWithTheSeparator) {
    EXPECT_EQ(nodes()("key电费3").FullPath(), "用途\\电费");
    EXPECT_EQ(nodes()("用途").FullPath(), "用途");
    tree().setPathSeparator("/");
    // The node was added before the separator changed, yet its path shows the new one.
    EXPECT_EQ(nodes()("key自有5").FullPath(), "来源/自有");
}

TEST_F(TreeViewTest, NodesKnowTheirParentChildrenAndSiblings) {
    forms::Node& type = nodes()("用途");
    EXPECT_EQ(type.Parent(), nullptr);
    EXPECT_EQ(type.Children(), 2);
    EXPECT_EQ(type.Child()->Text(), "电费");
    EXPECT_EQ(type.Child()->Next()->Text(), "水费");
    EXPECT_EQ(type.Child()->Next()->Next(), nullptr);
    // Compares addresses: looking a node up by key and going up from its child must lead to the
    // same object, not to an equal copy.
    EXPECT_EQ(nodes()("key水费4").Parent(), &type);
    EXPECT_EQ(type.Next()->Text(), "来源");
    EXPECT_EQ(nodes()("key自有5").Index(), 5);
}

TEST_F(TreeViewTest, RelationshipsPlaceANodeAgainstItsRelative) {
    // tvwPrevious puts the new node just before its relative, and tvwFirst puts it ahead of the
    // relative's siblings, so neither lands at the end of the list.
    nodes().Add("key水费4", forms::tvwPrevious, "key气费", "气费");
    nodes().Add("key电费3", forms::tvwFirst, "key首", "首");
    std::vector<std::string> texts;
    for (forms::Node* n : nodes()("用途").children()) texts.push_back(n->Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"首", "电费", "气费", "水费"}));
}

TEST_F(TreeViewTest, RemovingANodeRemovesItsChildrenAndRenumbers) {
    tree().setSelectedItem(&nodes()("key水费4"));
    // Takes the branch and its two children, three of the five nodes. The two left are renumbered
    // without gaps, so 来源 goes from index 4 to 1.
    nodes().Remove("用途");
    EXPECT_EQ(nodes().Count(), 2);
    EXPECT_EQ(nodes().findKey("key电费3"), nullptr);
    EXPECT_EQ(nodes()("来源").Index(), 1);
    // The selection was under the removed node; it moves to the next top node.
    ASSERT_NE(tree().SelectedItem(), nullptr);
    EXPECT_EQ(tree().SelectedItem()->Text(), "来源");
    nodes().Clear();
    EXPECT_EQ(nodes().Count(), 0);
    EXPECT_EQ(tree().SelectedItem(), nullptr);
}

TEST_F(TreeViewTest, RemovingTheSelectedItemSelectsItsNextSiblingElseThePreviousElseTheParent) {
    tree().setSelectedItem(&nodes()("key电费3"));
    // Remove takes an index here and a key below. With 电费 gone 水费 is the only child, so its own
    // removal leaves no sibling to select and the selection goes up to the parent.
    nodes().Remove(nodes()("key电费3").Index());
    EXPECT_EQ(tree().SelectedItem()->Text(), "水费");
    nodes().Remove("key水费4");
    EXPECT_EQ(tree().SelectedItem()->Text(), "用途");
}

TEST_F(TreeViewTest, APersonSelectsANodeByPathRaisingNodeClickThenClick) {
    tree().userSelect({"来源\\自有"});
    EXPECT_EQ(tree().SelectedItem()->Key(), "key自有5");
    EXPECT_EQ(form().log, (Log{"NodeClick 来源\\自有", "TreeView1_Click"}));
    EXPECT_THROW(tree().userSelect({"不在"}), forms::UserActionRefused);
}

TEST_F(TreeViewTest, ExpandingRaisesExpandOnce) {
    nodes()("用途").setExpanded(true);
    // The node is already expanded, so this second call must add nothing to the log.
    nodes()("用途").setExpanded(true);
    EXPECT_TRUE(nodes()("用途").Expanded());
    EXPECT_EQ(form().log, Log{"Expand 用途"});
}

} // namespace
