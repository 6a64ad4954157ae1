// The common-information list as the workbook reaches it: a list field double-clicked on a voucher
// sheet whose fields carry their event code, the tree built from the parameter sheet's table,
// a pick written into the calling field's copies, and the table kept by adding, changing and
// deleting items over columns A to C only.

#include <gtest/gtest.h>

#include "assistants/tree_form.h"
#include "core/form_openers.h"
#include "core/qxr_share.h"
#include "core/qxr_voucher.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"
#include "platform/forms/user_action_refused.h"
#include "platform/host/field.h"
#include "platform/host/range.h"
#include "support/addin_fixture.h"
#include "support/voucher_sheet.h"

namespace {

using qxtest::AddinFixture;
using qxtest::VoucherSheet;
using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

// These rows go to sheet rows 3 to 6, so 货款 is in row 3 and 加急 in row 5. The last row repeats the
// type 用途 for another sheet: a tree or an insert that ignored column A would show 差旅费 or land
// below it.
const Rows kTable = {
    {"电汇凭证", "用途", "货款"},
    {"电汇凭证", "用途", "工资"},
    {"电汇凭证", "附言", "加急"},
    {"其他凭证", "用途", "差旅费"},
};
// The parameter cells of column F, which no change of the table may move.
const Texts kParameters = {"0.5", "0.3", "19", "1"};

// Builds a fresh host for each test, with the table on the parameter sheet and four list fields on
// the voucher. The tests act through the form's controls and then read back the sheet cells and
// field texts.
struct TreeListTest : ::testing::Test {
    TreeListTest() : f({"参数管理", "单位基本信息", "电汇凭证", "其他凭证"}), v(f.host, "电汇凭证") {
        // Row 1 holds the title and row 2 the headings, so data begins at row 3, the start row
        // that put, rows and parameters all share.
        table().Cells(1, 1)->setValue(vb::Variant("常用信息"));
        const Texts headings = {"凭证", "类型", "内容"};
        for (int c = 1; c <= 3; ++c) table().Cells(2, c)->setValue(vb::Variant(headings[c - 1]));
        // F3 to F6 stand beside the four table rows. An insert or delete of whole sheet rows would
        // therefore shift them, which parameters() would reveal.
        for (int i = 0; i < 4; ++i) table().Cells(3 + i, 6)->setValue(vb::Variant(kParameters[i]));
        put(kTable);
        // The part before "_list_" is the type looked up in column B, and the number tells copies
        // apart. 用途_list_1 and 用途_list_2 are thus copies that receive the same pick.
        v.add({.name = "用途_list_1"});
        v.add({.name = "用途_list_2"});
        // Starts with a text so that a pick meant for 用途 would be noticed if it overwrote this
        // field.
        v.add({.name = "附言_list_1", .text = "原附言"});
        // No row of kTable has the type 备注, so opening the list from this field exercises the
        // placeholder path.
        v.add({.name = "备注_list_1"});
    }
    host::Worksheet& table() const { return f.host.sheet("参数管理"); }
    // Overwrites cells from row 3 on and clears nothing below. Putting fewer rows than the table
    // already holds would leave the old tail in place.
    void put(const Rows& rows) const {
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 1; c <= 3; ++c)
                table().Cells(3 + static_cast<int>(r), c)->setValue(vb::Variant(rows[r][c - 1]));
    }
    /// The table from row 3 down to its first empty row.
    Rows rows() const {
        Rows out;
        // Only column A decides where the table ends, so a row with an empty first cell hides
        // everything beneath it.
        for (int r = 3; !table().Cells(r, 1)->Value().isEmpty(); ++r)
            out.push_back({table().Cells(r, 1)->Value().toString(), table().Cells(r, 2)->Value().toString(),
                           table().Cells(r, 3)->Value().toString()});
        return out;
    }
    // Reads the fixed cells F3 to F6 rather than searching for the values, so a shift by a single
    // row already makes the comparison with kParameters fail.
    Texts parameters() const {
        Texts out;
        for (int r = 3; r <= 6; ++r) out.push_back(table().Cells(r, 6)->Value().toString());
        return out;
    }

    static frmTreeView& form() { return core::form<frmTreeView>(); }
    static forms::TreeView& tree() { return form().treeView("TreeView1"); }
    static forms::TextBox& item() { return form().textBox("txtItem"); }
    /// Every node as its path, in the order the nodes were added, "+" marking the expanded.
    static Texts nodes() {
        // The index is 1-based and follows insertion, not the place in the tree: an item added
        // later under the first type comes last. The test on Children keeps "+" off a leaf,
        // whatever its expanded state.
        Texts out;
        auto& n = tree().Nodes();
        for (int32_t i = 1; i <= n.Count(); ++i)
            out.push_back(n.Item(i).FullPath() + (n.Item(i).Expanded() && n.Item(i).Children() ? "+" : ""));
        return out;
    }
    static std::string addCaption() { return form().label("CmdAdd").Caption(); }
    static void enlarge() { form().image("Image1").userClick(); }
    static void choose(const std::string& path) { tree().userSelect({path}); }

    // The actions have to be registered before the double-click, because they run while the modal
    // form is up. Code after open() sees the state once the form has gone.
    void open(const std::string& fieldName, std::function<void()> act) {
        f.user.onModal("frmTreeView", std::move(act));
        v.field(fieldName).userDblClick();
    }

    // Must stay declared before v: members are initialised in declaration order, and v is
    // constructed from f.host.
    AddinFixture f;
    VoucherSheet v;
};

TEST_F(TreeListTest, ShowsTheSheetsTypesWithOnlyTheCallersTypeExpandedAndAPickFillsItsCopies) {
    open("用途_list_2", [&] {
        EXPECT_EQ(form().Caption(), "请选择");
        EXPECT_DOUBLE_EQ(form().heightTwips(), 4935);
        EXPECT_EQ(nodes(), (Texts{"用途+", "用途\\货款", "用途\\工资", "附言", "附言\\加急"}));
        // The number in the key matches the sheet row, not the node index: 工资 is the third node
        // but stands in row 4.
        EXPECT_EQ(tree().Nodes().Item(3).Key(), "key工资4");
        EXPECT_EQ(addCaption(), "编 辑");
        choose("用途\\工资");
        // The same label serves both edits: it reads 修改 with an item selected and 新增 with a type
        // selected.
        EXPECT_EQ(addCaption(), "修改");
        EXPECT_EQ(form().textBox("rtxtItem").Text(), "用途");
        EXPECT_EQ(item().Text(), "工资");
        tree().userDblClick();
    });
    EXPECT_EQ(v.text("用途_list_1"), "工资");
    EXPECT_EQ(v.text("用途_list_2"), "工资");
    EXPECT_EQ(v.text("附言_list_1"), "原附言");
    EXPECT_FALSE(f.library.forms().isLoaded<frmTreeView>());
    EXPECT_EQ(QXRShare::xlApp(), nullptr) << "closing releases the host reference";
    EXPECT_EQ(rows(), kTable) << "picking changes no row";
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

// The target is decided by the field that opened the form, not by the type of the picked item. 货款
// belongs to 用途, yet it replaces 原附言 and leaves the 用途 field empty.
TEST_F(TreeListTest, AnItemUnderAnotherTypeStillGoesIntoTheCallingField) {
    open("附言_list_1", [&] {
        EXPECT_EQ(nodes(), (Texts{"用途", "用途\\货款", "用途\\工资", "附言+", "附言\\加急"}));
        choose("用途\\货款");
        tree().userDblClick();
    });
    EXPECT_EQ(v.text("附言_list_1"), "货款");
    EXPECT_EQ(v.text("用途_list_1"), "");
}

// The placeholder is written on opening, before any choice, so it remains even when the user
// leaves with Esc. It goes below the other sheet's row, into row 7, hence the key ending in 7.
TEST_F(TreeListTest, ATypeWithoutRowsGetsThePlaceholderAtTheEndOfTheTable) {
    open("备注_list_1", [&] {
        EXPECT_EQ(nodes(), (Texts{"用途", "用途\\货款", "用途\\工资", "附言", "附言\\加急", "备注+", "备注\\请填写"}));
        EXPECT_EQ(tree().Nodes().Item(7).Key(), "key请填写7");
        tree().userKeyDown(27);
    });
    Rows expected = kTable;
    expected.push_back({"电汇凭证", "备注", "请填写"});
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(parameters(), kParameters);
    EXPECT_EQ(v.text("备注_list_1"), "") << "Esc writes nothing";
    // A second opening must find the placeholder row and not append another, so the count stays at
    // seven nodes.
    open("备注_list_1", [&] {
        EXPECT_EQ(nodes().back(), "备注\\请填写") << "the row is there now";
        EXPECT_EQ(tree().Nodes().Count(), 7);
        form().userClose();
    });
    EXPECT_EQ(rows(), expected);
}

TEST_F(TreeListTest, TwoSizesSwitchedByTheChevronsAndTheCommandsOnlyAtTheLargeOne) {
    open("用途_list_1", [&] {
        EXPECT_THROW(form().label("CmdAdd").userClick(), forms::UserActionRefused) << "below the picking size";
        enlarge();
        EXPECT_DOUBLE_EQ(form().heightTwips(), 6715);
        EXPECT_EQ(form().Caption(), "常用信息维护");
        EXPECT_FALSE(form().image("Image1").Visible());
        EXPECT_TRUE(form().image("Image2").Visible());
        form().image("Image2").userClick();
        EXPECT_DOUBLE_EQ(form().heightTwips(), 4935);
        EXPECT_EQ(form().Caption(), "请选择");
        EXPECT_TRUE(form().image("Image1").Visible());
        EXPECT_FALSE(form().image("Image2").Visible());
        // A double-click on a type enlarges the form and leaves the chevrons alone.
        choose("附言");
        EXPECT_EQ(addCaption(), "新增");
        EXPECT_EQ(form().textBox("rtxtItem").Text(), "附言");
        EXPECT_EQ(item().Text(), "");
        tree().userDblClick();
        EXPECT_DOUBLE_EQ(form().heightTwips(), 6715);
        EXPECT_EQ(form().Caption(), "常用信息维护");
        EXPECT_TRUE(form().image("Image1").Visible());
        item().userKeyDown(27);
    });
    EXPECT_EQ(v.text("用途_list_1"), "");
}

// 房租 goes below 工资 into row 5 and pushes 加急 to row 6. The second 房租 then goes into row 7, and 差旅费,
// from the other sheet, ends in row 8.
TEST_F(TreeListTest, AddingInsertsBelowTheTypesLastRowOverColumnsAToC) {
    open("用途_list_1", [&] {
        enlarge();
        choose("用途");
        item().userType("房租");
        form().label("CmdAdd").userClick();
        EXPECT_EQ(nodes(), (Texts{"用途+", "用途\\货款", "用途\\工资", "附言", "附言\\加急", "用途\\房租"}));
        EXPECT_EQ(tree().Nodes().Item(1).children().back()->Text(), "房租");
        form().label("CmdAdd").userClick();
        EXPECT_EQ(f.user.msgBoxPrompts(), Texts{"内容重复！"}) << "the same text twice";
        // The same text may stand under another type of the sheet.
        choose("附言");
        item().userType("房租");
        form().label("CmdAdd").userClick();
        // The prompt list still holds just the earlier message, so the second 房租 was accepted:
        // repetition is judged within one type.
        EXPECT_EQ(f.user.msgBoxPrompts(), Texts{"内容重复！"}) << "no clash of node keys either";
        form().userClose();
    });
    EXPECT_EQ(rows(), (Rows{{"电汇凭证", "用途", "货款"},
                            {"电汇凭证", "用途", "工资"},
                            {"电汇凭证", "用途", "房租"},
                            {"电汇凭证", "附言", "加急"},
                            {"电汇凭证", "附言", "房租"},
                            {"其他凭证", "用途", "差旅费"}}));
    EXPECT_EQ(parameters(), kParameters) << "column F stays in place";
    EXPECT_EQ(f.host.active().Name(), "电汇凭证") << "back on the voucher";
    EXPECT_TRUE(f.host.app->ScreenUpdating());
}

// The item's own present text counts as a repetition too, so pressing the button without an edit
// gives the message and writes nothing.
TEST_F(TreeListTest, ChangingRewritesTheItemsOwnRowAndUnchangedTextIsReportedAsRepeated) {
    open("用途_list_1", [&] {
        enlarge();
        choose("用途\\工资");
        form().label("CmdAdd").userClick();
        EXPECT_EQ(f.user.msgBoxPrompts(), Texts{"内容重复！"});
        item().userSet("奖金");
        form().label("CmdAdd").userClick();
        EXPECT_EQ(nodes()[2], "用途\\奖金");
        EXPECT_EQ(tree().SelectedItem()->Text(), "奖金");
        // "key货款3" is the key the first item got on opening: the changed one gets another.
        item().userSet("货款3");
        form().label("CmdAdd").userClick();
        // Text and number are joined without a separator: "key" + "货款" + 3 equals "key" + "货款3". A
        // key made from the new text alone would collide with that of the first item.
        EXPECT_NE(tree().SelectedItem()->Key(), "key货款3");
        choose("用途\\货款3");
        tree().userDblClick();
    });
    EXPECT_EQ(rows(), (Rows{{"电汇凭证", "用途", "货款"},
                            {"电汇凭证", "用途", "货款3"},
                            {"电汇凭证", "附言", "加急"},
                            {"其他凭证", "用途", "差旅费"}}));
    EXPECT_EQ(v.text("用途_list_2"), "货款3");
    EXPECT_EQ(f.user.msgBoxPrompts(), Texts{"内容重复！"});
}

// The first click comes with nothing selected, the second with a type selected but an empty item
// box. Both give the same prompt, and the second leaves the focus in the item box.
TEST_F(TreeListTest, EditingNeedsBothBoxes) {
    open("用途_list_1", [&] {
        enlarge();
        form().label("CmdAdd").userClick();
        choose("用途");
        form().label("CmdAdd").userClick();
        EXPECT_EQ(form().ActiveControl(), &item());
        form().userClose();
    });
    ASSERT_EQ(f.user.msgBoxes().size(), 2u);
    for (const auto& m : f.user.msgBoxes()) {
        EXPECT_EQ(m.prompt, "请先选择！");
        EXPECT_EQ(m.buttons, 0);
    }
    EXPECT_EQ(rows(), kTable);
}

TEST_F(TreeListTest, DeletingRemovesTheRowOverColumnsAToCAndTheNodeOnceConfirmed) {
    // The answers are used in order: the first deletion is declined and the second confirmed.
    f.user.answerMsgBox(vb::MsgResult::No).answerMsgBox(vb::MsgResult::Yes);
    open("用途_list_1", [&] {
        enlarge();
        choose("用途\\货款");
        form().label("CmdDel").userClick();
        EXPECT_EQ(tree().Nodes().Count(), 5) << "No keeps it";
        form().label("CmdDel").userClick();
        EXPECT_EQ(nodes(), (Texts{"用途+", "用途\\工资", "附言", "附言\\加急"}));
        // Removing the selected node moves the selection, and the text boxes and the button
        // caption have to follow it. Otherwise the next command would act on the deleted item's
        // text.
        EXPECT_EQ(tree().SelectedItem()->Text(), "工资") << "the tree moves on to a neighbour";
        EXPECT_EQ(item().Text(), "工资");
        EXPECT_EQ(addCaption(), "修改");
        EXPECT_EQ(form().textBox("rtxtItem").Text(), "用途");
        form().userClose();
    });
    const auto& boxes = f.user.msgBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].prompt, "您要删除的内容为：用途\\货款\r确定继续？");
    // 36 is the Yes/No button set (4) plus the question icon (32).
    EXPECT_EQ(boxes[0].buttons, 36);
    EXPECT_EQ(boxes[0].title, "删除");
    EXPECT_EQ(rows(), (Rows{{"电汇凭证", "用途", "工资"}, {"电汇凭证", "附言", "加急"}, {"其他凭证", "用途", "差旅费"}}));
    EXPECT_EQ(parameters(), kParameters);
}

// Three attempts give four boxes: a type is selected, then the box text differs from the selected
// item, and the last attempt shows the confirmation at index 2 before its refusal at index 3.
TEST_F(TreeListTest, RefusedDeletions) {
    f.user.answerMsgBox(vb::MsgResult::Yes);
    open("用途_list_1", [&] {
        enlarge();
        choose("附言");
        form().label("CmdDel").userClick();
        choose("附言\\加急");
        item().userSet("别的");
        form().label("CmdDel").userClick();
        item().userSet("加急");
        form().label("CmdDel").userClick();  // confirmed, but the type's only item
        form().userClose();
    });
    const auto& boxes = f.user.msgBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].prompt, "类型名称不允许删除！");
    EXPECT_EQ(boxes[1].prompt, "请重新选择再删除！");
    EXPECT_EQ(boxes[3].prompt, "不允许删除，至少保留一个选项！");
    EXPECT_EQ(boxes[3].buttons, 16);
    EXPECT_EQ(boxes[3].title, "提示");
    EXPECT_EQ(rows(), kTable);
}

TEST_F(TreeListTest, AnItemGoneFromTheTableIsNotFound) {
    f.user.answerMsgBox(vb::MsgResult::Yes);
    open("用途_list_1", [&] {
        enlarge();
        choose("用途\\工资");
        // C4 is the cell of 工资. Changing it behind the open form leaves the node in the tree with
        // no matching row, so the deletion fails at the lookup after the confirmation.
        table().Cells(4, 3)->setValue(vb::Variant("别处改了"));
        form().label("CmdDel").userClick();
        form().userClose();
    });
    EXPECT_EQ(f.user.lastMsgBox().prompt, "没有找到对应的内容，请重新选择！");
    EXPECT_EQ(f.user.lastMsgBox().buttons, 0);
    EXPECT_EQ(f.user.lastMsgBox().title, "提示");
}

TEST_F(TreeListTest, ATypeWhoseRowsAreApartStillShowsAllItsItems) {
    // Four rows replace the fixture's four, so none is left over. The third row has to attach 工资
    // to the 用途 node made by the first, which is why it appears last in node order.
    put({{"电汇凭证", "用途", "货款"}, {"电汇凭证", "附言", "加急"}, {"电汇凭证", "用途", "工资"}, {"其他凭证", "用途", "差旅费"}});
    open("用途_list_1", [&] {
        EXPECT_EQ(nodes(), (Texts{"用途+", "用途\\货款", "附言", "附言\\加急", "用途\\工资"}));
        form().userClose();
    });
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

// ListForm_Load is called directly, with no field double-clicked, so there is no type to look up.
// The five nodes are the sheet's two types and three items, without a placeholder.
TEST_F(TreeListTest, ACallWithoutAListNameAddsNoRow) {
    QXRVoucher voucher;
    f.user.onModal("frmTreeView", [&] {
        EXPECT_EQ(tree().Nodes().Count(), 5);
        form().userClose();
    });
    voucher.ListForm_Load();
    EXPECT_EQ(rows(), kTable);
}

TEST_F(TreeListTest, AHostThatRefusesTheNewRowIsReportedAndTheUserStaysOnTheVoucher) {
    // A cell at the foot of column C would be pushed off the sheet: the host refuses the insert.
    table().Cells(65536, 3)->setValue(vb::Variant("底"));
    open("用途_list_1", [&] {
        enlarge();
        choose("用途");
        item().userType("房租");
        form().label("CmdAdd").userClick();
        // The row has to be written before the node is added, so that a refused insert leaves tree
        // and table in agreement.
        EXPECT_EQ(tree().Nodes().Count(), 5) << "no node for a row that was not written";
        form().userClose();
    });
    EXPECT_EQ(f.user.msgBoxPrompts(), Texts{"输入内容非法！"});
    EXPECT_EQ(rows(), kTable);
    // The failure path must restore the same state as a successful add: the voucher active and
    // screen updating on.
    EXPECT_EQ(f.host.active().Name(), "电汇凭证");
    EXPECT_TRUE(f.host.app->ScreenUpdating());
}

} // namespace
