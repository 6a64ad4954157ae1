// The voucher directory: jumping between sheets, and adding, renaming and deleting voucher
// sheets together with their rows of the common-information table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/form_openers.h"
#include "core/frm_directory.h"
#include "core/qxr_share.h"
#include "core/qxr_voucher.h"
#include "platform/com/dispatch.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form_set.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_view.h"
#include "platform/forms/user_action_refused.h"
#include "platform/host/application.h"
#include "platform/host/range.h"
#include "platform/host/sheet_collection.h"
#include "platform/vb/picture.h"
#include "support/addin_fixture.h"
#include "support/voucher_builder.h"
#include "designer/designer_fixture.h"

namespace {

using Names = std::vector<std::string>;

// The template's sheets, a second voucher, and a common-information table whose rows belong to
// both vouchers; the heading in A2 names a voucher too. Column F holds the parameters that
// must stay where they are.
struct DirectoryFixture {
    // The order given here is the order of the tabs. The parameter sheet comes first and stays out
    // of the directory's list, so the other four make up its rows.
    qxtest::AddinFixture f{{"参数管理", "单位基本信息", "说明", "电汇凭证", "信汇凭证"}};
    QXRVoucher qxr;

    DirectoryFixture() {
        // Rows 3 and 5 belong to one voucher and rows 4 and 6 to the other. They alternate, so an
        // edit meant for one voucher that runs on into the next row shows up in the comparison.
        const Names table[] = {
            {"A1", "凭证"},     {"A2", "电汇凭证"}, {"A3", "电汇凭证"}, {"B3", "用途"}, {"C3", "货款"},
            {"A4", "信汇凭证"}, {"B4", "用途"},     {"C4", "工资"},     {"A5", "电汇凭证"}, {"B5", "摘要"},
            {"C5", "请填写"},   {"A6", "信汇凭证"}, {"B6", "摘要"},     {"C6", "差旅"},
            {"F3", "0.5"},      {"F4", "0.3"},      {"F5", "15"},       {"F6", "1"},
        };
        for (const auto& cell : table) param().Range(cell[0])->setValue(vb::Variant(cell[1]));
        // The chosen row follows the active sheet. Activating a voucher here gives the rename and
        // delete buttons a target without a click in the list.
        f.host.sheet("电汇凭证").Activate();
    }

    host::Worksheet& param() const { return f.host.sheet("参数管理"); }
    std::string cell(const std::string& address) const { return param().Range(address)->Text(); }
    /// Columns A to C of rows 2 to 7.
    std::vector<Names> table() const {
        std::vector<Names> rows;
        // Row 7 is one past the last filled row. Reading it shows both a write that runs too far
        // down and the blanks that a deletion leaves at the end.
        for (int i = 2; i <= 7; ++i) {
            const std::string r = std::to_string(i);
            rows.push_back({cell("A" + r), cell("B" + r), cell("C" + r)});
        }
        return rows;
    }
    Names sheetNames() const {
        Names names;
        for (const auto& s : f.host.book->Sheets()) names.push_back(s->Name());
        return names;
    }

    frmDirectory& directory() const { return core::form<frmDirectory>(); }
    forms::ListView& list() const { return directory().listView("ListView1"); }
    Names rows() const {
        Names texts;
        // The list's items are counted from 1, as in the VB control, hence the loop up to and
        // including Count.
        for (int32_t i = 1; i <= list().ListItems().Count(); ++i) texts.push_back(list().ListItems().Item(i).Text());
        return texts;
    }
    // The list may have no chosen row, for instance when it was built on the parameter sheet. The
    // null check turns that into an empty text.
    std::string selectedRow() const { return list().SelectedItem() ? list().SelectedItem()->Text() : ""; }

    /// The directory as the designer shows it: tall enough for its buttons.
    void openWithButtons() {
        // The height must be set before anything is pressed: at the 8325 twips of DiryForm_Load
        // the buttons lie below the window's edge and a click on one throws UserActionRefused.
        directory().setHeightTwips(9090);
        directory().Show(forms::ShowMode::Modeless);
    }
    // The click goes in as the user's own, so a button out of reach fails the test. Answers to
    // boxes must be queued beforehand, because the click handler asks its questions before this
    // call returns.
    void press(const char* button) { directory().commandButton(button).userClick(); }
    void choose(const std::string& row) { list().userSelect({row}); }
    // The directory's actions may switch the host's warnings and redrawing off while they work.
    // Both must be on again afterwards, whether the action finished or was cancelled.
    void expectHostAwake() const {
        EXPECT_TRUE(f.host.app->DisplayAlerts());
        EXPECT_TRUE(f.host.app->ScreenUpdating());
    }
};

TEST(Directory, OpensModelessTopmostDockedAndListsEverySheetButTheParameterSheet) {
    DirectoryFixture d;
    // Left and top get values other than zero so that the docking sums below depend on them.
    d.f.host.app->setLeft(30);
    d.f.host.app->setTop(12);
    d.qxr.DiryForm_Load();
    frmDirectory& form = d.directory();
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(d.f.user.modalForms().empty());
    EXPECT_TRUE(form.topmost());
    EXPECT_DOUBLE_EQ(form.heightTwips(), 8325);
    // The host measures in points and the form in twips, 20 to the point. The form's right edge
    // meets the host's right edge. Its top lies 1600 twips below the host's: 12 * 20 + 1600 =
    // 1840.
    EXPECT_DOUBLE_EQ(form.leftTwips(), (30 + d.f.host.app->Width()) * 20 - form.widthTwips());
    EXPECT_DOUBLE_EQ(form.topTwips(), 12 * 20 + 1600);
    EXPECT_EQ(d.f.host.app->Caption(), "测试填单");

    EXPECT_EQ(d.rows(), (Names{"单位基本信息", "说明", "电汇凭证", "信汇凭证"}));
    // An item can be looked up by its sheet's name as well as by its number.
    EXPECT_EQ(d.list().ListItems().Item("信汇凭证").Text(), "信汇凭证");
    EXPECT_EQ(d.selectedRow(), "电汇凭证");
    EXPECT_EQ(form.Caption(), "目录【电汇凭证】");
    ASSERT_EQ(d.list().ColumnHeaders().Count(), 1);
    EXPECT_EQ(d.list().ColumnHeaders().Item(1).Text(), "目录名称");
    EXPECT_DOUBLE_EQ(d.list().ColumnHeaders().Item(1).Width(), 175);
    EXPECT_EQ(d.list().View(), forms::lvwReport);
    // Addresses are compared, since the list must use this form's own image list and not an equal
    // one.
    ASSERT_EQ(d.list().SmallIcons(), &form.imageList("ImageList1"));
    EXPECT_EQ(form.imageList("ImageList1").ListImages().Item(1).Picture()->pixelWidth(), 32);
    EXPECT_EQ(d.list().ListItems().Item(2).SmallIcon().toLong(), 1);
    // The short window ends above the buttons.
    EXPECT_THROW(form.commandButton("CmdNew").userClick(), forms::UserActionRefused);
}

TEST(Directory, OpenedAgainIsTheSameFormShortAgain) {
    DirectoryFixture d;
    d.openWithButtons();
    // Only the address is kept. Comparing it after the second opening shows that the loaded form
    // was reused, not replaced by another.
    frmDirectory* first = &d.directory();
    d.qxr.DiryForm_Load();
    EXPECT_EQ(&d.directory(), first);
    EXPECT_DOUBLE_EQ(d.directory().heightTwips(), 8325);
    EXPECT_TRUE(d.directory().topmost());
}

TEST(Directory, ClickingARowActivatesItsSheetEvenAfterTheHostWasLetGo) {
    DirectoryFixture d;
    d.qxr.DiryForm_Load();
    d.qxr.MouseRKey();  // lets go of the host reference the directory took
    d.choose("信汇凭证");
    // The click has to obtain the host again by itself, because the shared reference was dropped
    // one step earlier.
    EXPECT_EQ(d.f.host.active().Name(), "信汇凭证");
    EXPECT_EQ(d.directory().Caption(), "目录【信汇凭证】");
}

// Built while the parameter sheet is active, the list has no chosen row: rename and delete
// must not fall on whichever sheet is listed first.
TEST(Directory, OnTheParameterSheetNoRowIsChosenAndTheButtonsDoNothing) {
    DirectoryFixture d;
    d.param().Activate();
    // The sheet must be activated before the form is shown, because the chosen row is settled
    // while the list is being built.
    d.openWithButtons();
    EXPECT_EQ(d.list().SelectedItem(), nullptr);
    EXPECT_EQ(d.directory().Caption(), "目录");
    d.press("CmdDel");
    d.press("CmdChange");
    // No answer was queued, and none is needed: without a chosen row both buttons return before
    // they ask anything.
    EXPECT_TRUE(d.f.user.msgBoxes().empty());
    EXPECT_TRUE(d.f.user.inputBoxes().empty());
    EXPECT_EQ(d.sheetNames(), (Names{"参数管理", "单位基本信息", "说明", "电汇凭证", "信汇凭证"}));
}

// The modeless list may name a sheet the host has renamed meanwhile: the directory then lists
// the workbook anew instead of acting on a sheet that is not there.
TEST(Directory, ARowWhoseSheetIsGoneRebuildsTheList) {
    for (const char* button : {"", "CmdChange", "CmdDel"}) {
        DirectoryFixture d;
        d.openWithButtons();
        // The rename goes straight to the host's sheet, behind the directory's back, so the open
        // list still shows the old name.
        d.f.host.sheet("电汇凭证").setName("汇票凭证");
        // A round with a button name presses that button, and the remaining round clicks the stale
        // row itself. All three must end with the same rebuilt list.
        if (*button)
            d.press(button);
        else
            d.choose("电汇凭证");
        EXPECT_EQ(d.rows(), (Names{"单位基本信息", "说明", "汇票凭证", "信汇凭证"})) << button;
        EXPECT_TRUE(d.f.user.msgBoxes().empty()) << button;
        EXPECT_TRUE(d.f.user.inputBoxes().empty()) << button;
        // Rebuilding the list leaves the common-information table alone. Its rows keep the old
        // name, as bringing them into line is the work of SyncShtName.
        EXPECT_EQ(d.cell("A3"), "电汇凭证") << button;
    }
}

TEST(Directory, ClosingLetsGoOfTheHost) {
    DirectoryFixture d;
    d.qxr.DiryForm_Load();
    // The reference must be held before the close, or finding it null afterwards would prove
    // nothing.
    ASSERT_NE(QXRShare::xlApp(), nullptr);
    d.directory().userClose();
    EXPECT_EQ(QXRShare::xlApp(), nullptr);
    EXPECT_FALSE(d.f.library.forms().isLoaded<frmDirectory>());
}

TEST(DirectoryNew, AddsANamedVoucherSheetAtTheEnd) {
    DirectoryFixture d;
    d.openWithButtons();
    // The blanks around the name must not reach the sheet: the name checked below has none.
    d.f.user.answerInput("  转账凭证 ");
    d.press("CmdNew");
    EXPECT_EQ(d.sheetNames(), (Names{"参数管理", "单位基本信息", "说明", "电汇凭证", "信汇凭证", "转账凭证"}));
    host::Worksheet& made = d.f.host.active();
    EXPECT_EQ(made.Name(), "转账凭证");
    // Columns 1 and 200 are samples from both ends of a wide range, so setting the width of a few
    // leading columns would not be enough.
    EXPECT_DOUBLE_EQ(made.columnWidth(1), 2.5);
    EXPECT_DOUBLE_EQ(made.columnWidth(200), 2.5);
    EXPECT_EQ(std::dynamic_pointer_cast<host::Range>(made.selection())->Address(), "$A$1");
    ASSERT_EQ(d.f.user.inputBoxes().size(), 1u);
    EXPECT_EQ(d.f.user.inputBoxes()[0].prompt, "请输入凭证名称：");
    EXPECT_EQ(d.f.user.inputBoxes()[0].title, "新凭证");
    EXPECT_EQ(d.rows().back(), "转账凭证");
    EXPECT_EQ(d.selectedRow(), "转账凭证");
    EXPECT_EQ(d.directory().Caption(), "目录【转账凭证】");
    d.expectHostAwake();
}

// Names are compared trimmed and without letter case; each refusal asks again, an empty or
// blank answer too, and a name the host cannot take is explained before the next question.
TEST(DirectoryNew, TakenEmptyAndRefusedNamesAreAskedAgain) {
    DirectoryFixture d;
    // This name mixes letter cases so that the first answer below, \" tT凭证\", differs from it both
    // in case and by a leading blank, and must still count as taken.
    d.f.host.sheet("信汇凭证").setName("Tt凭证");
    d.openWithButtons();
    // Six answers for six questions: two taken names, two blank ones, one with a slash that the
    // host refuses, and one good name that ends the loop.
    d.f.user.answerInput(" tT凭证")
        .answerInput("电汇凭证  ")
        .answerInput("")
        .answerInput("   ")
        .answerInput("汇票/本票")
        .answerInput("汇票凭证");
    d.press("CmdNew");
    EXPECT_EQ(d.f.host.active().Name(), "汇票凭证");
    EXPECT_EQ(d.f.user.inputBoxes().size(), 6u);
    const auto& boxes = d.f.user.msgBoxes();
    // Three messages for five refusals: one for each taken name and one for the slash. The two
    // blank answers are asked again without a message.
    ASSERT_EQ(boxes.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(boxes[i].prompt, "凭证名称已存在，请重新输入！");
        EXPECT_EQ(boxes[i].title, "警告");
        EXPECT_EQ(boxes[i].buttons, vb::mb::OKOnly);
    }
    // Only the title of the third message is pinned, not its wording.
    EXPECT_EQ(boxes[2].title, "警告");
    d.expectHostAwake();
}

TEST(DirectoryNew, CancelDeletesTheNewSheetAgain) {
    // The first round cancels at the first question, the second only after a taken name was
    // refused. The added sheet must go in both cases.
    for (int askedBeforeCancel : {0, 1}) {
        DirectoryFixture d;
        d.openWithButtons();
        if (askedBeforeCancel) d.f.user.answerInput("电汇凭证");
        d.f.user.cancelInput();
        d.press("CmdNew");
        EXPECT_EQ(d.sheetNames(), (Names{"参数管理", "单位基本信息", "说明", "电汇凭证", "信汇凭证"}));
        EXPECT_EQ(d.rows(), (Names{"单位基本信息", "说明", "电汇凭证", "信汇凭证"}));
        // Only the duplicate's message: the host was not asked about deleting a blank sheet.
        EXPECT_EQ(d.f.user.msgBoxes().size(), static_cast<size_t>(askedBeforeCancel));
        d.expectHostAwake();
    }
}

TEST(NewSheet, NamesTheSheetTheWorkbookHasJustAdded) {
    DirectoryFixture d;
    // The sheet is added directly through the host and NewSheet is then called on its own, so
    // naming works without the directory being open.
    d.f.host.book->Sheets().Add();
    d.f.user.answerInput("汇票凭证");
    d.qxr.NewSheet();
    EXPECT_EQ(d.f.host.active().Name(), "汇票凭证");
    EXPECT_DOUBLE_EQ(d.f.host.active().columnWidth(1), 2.5);
}

// Cancel deletes the sheet to be named without a question only when it is a blank new one:
// a sheet holding fields is deleted only when the user agrees to the host's own warning, and a
// special sheet is never deleted.
TEST(NewSheet, CancelOnASheetThatHoldsSomethingAsksTheHostFirst) {
    DirectoryFixture d;
    // One field is enough for the sheet to count as not blank, which decides whether the host's
    // warning appears.
    qxtest::addField(d.f.host.sheet("电汇凭证"), {.name = "日_Xri_1"});
    // Two separate answers: the first cancels the naming, the second declines the deletion that
    // the cancel leads to.
    d.f.user.cancelInput().answerMsgBox(vb::MsgResult::Cancel);
    d.qxr.NewSheet();
    EXPECT_NE(d.f.host.book->Sheets().find("电汇凭证"), nullptr);
    ASSERT_EQ(d.f.user.msgBoxes().size(), 1u);
    // OKCancel with Exclamation marks the host's own warning. The directory's question about
    // deleting carries 33 instead, which is OKCancel (1) plus Question (32).
    EXPECT_EQ(d.f.user.msgBoxes()[0].buttons, vb::mb::OKCancel + vb::mb::Exclamation);

    d.param().Activate();
    // No message answer is queued here, because a special sheet must be kept without the host
    // being asked to delete it.
    d.f.user.cancelInput();
    d.qxr.NewSheet();
    EXPECT_NE(d.f.host.book->Sheets().find("参数管理"), nullptr);
    d.expectHostAwake();
}

TEST(DirectoryChange, RenamesTheSheetItsRowsAndTheHeadingAndTheListRow) {
    DirectoryFixture d;
    d.openWithButtons();
    d.f.user.answerInput(" 汇票凭证 ");
    d.press("CmdChange");
    EXPECT_EQ(d.sheetNames(), (Names{"参数管理", "单位基本信息", "说明", "汇票凭证", "信汇凭证"}));
    // Row 2 is the heading, renamed because its column A holds the old name as well. Rows 3 and 5
    // follow, while rows 4 and 6 of the other voucher and columns B and C stay as they were.
    EXPECT_EQ(d.table(), (std::vector<Names>{{"汇票凭证", "", ""},
                                             {"汇票凭证", "用途", "货款"},
                                             {"信汇凭证", "用途", "工资"},
                                             {"汇票凭证", "摘要", "请填写"},
                                             {"信汇凭证", "摘要", "差旅"},
                                             {"", "", ""}}));
    EXPECT_EQ(d.selectedRow(), "汇票凭证");
    ASSERT_EQ(d.f.user.inputBoxes().size(), 1u);
    EXPECT_EQ(d.f.user.inputBoxes()[0].prompt, "请输入凭证新名称：");
    EXPECT_EQ(d.f.user.inputBoxes()[0].title, "修改凭证名称");
    d.expectHostAwake();
}

TEST(DirectoryChange, ItsOwnNameIsTakenAndCancelChangesNothing) {
    DirectoryFixture d;
    d.openWithButtons();
    // The sheet being renamed counts among the taken names, so giving its current name is refused
    // like any duplicate. The queued cancel then ends the asking.
    d.f.user.answerInput("电汇凭证").cancelInput();
    d.press("CmdChange");
    ASSERT_EQ(d.f.user.msgBoxes().size(), 1u);
    EXPECT_EQ(d.f.user.msgBoxes()[0].prompt, "凭证名称已存在，请重新输入！");
    // The title differs from the one used for a taken name when a sheet is added, though the
    // prompt is the same.
    EXPECT_EQ(d.f.user.msgBoxes()[0].title, "提示");
    EXPECT_EQ(d.sheetNames(), (Names{"参数管理", "单位基本信息", "说明", "电汇凭证", "信汇凭证"}));
    EXPECT_EQ(d.cell("A3"), "电汇凭证");
    EXPECT_EQ(d.selectedRow(), "电汇凭证");
    d.expectHostAwake();
}

// The special sheets are found by their names, so they keep them.
TEST(DirectoryChange, TheSpecialSheetsKeepTheirNames) {
    DirectoryFixture d;
    d.openWithButtons();
    d.choose("单位基本信息");
    d.press("CmdChange");
    ASSERT_EQ(d.f.user.msgBoxes().size(), 1u);
    EXPECT_EQ(d.f.user.msgBoxes()[0].buttons, vb::mb::OKOnly + vb::mb::Critical);
    // The refusal comes before the question for a name, so no input box may have opened.
    EXPECT_TRUE(d.f.user.inputBoxes().empty());
    EXPECT_NE(d.f.host.book->Sheets().find("单位基本信息"), nullptr);
}

TEST(DirectoryDelete, TheSpecialSheetsAreRefused) {
    // Each name gets a fixture of its own, so the message count of one round cannot hide a missing
    // message in the other.
    for (const char* special : {"单位基本信息", "说明"}) {
        DirectoryFixture d;
        d.openWithButtons();
        d.choose(special);
        d.press("CmdDel");
        ASSERT_EQ(d.f.user.msgBoxes().size(), 1u) << special;
        EXPECT_EQ(d.f.user.lastMsgBox().prompt, "该工作表不允许删除，请重新选择凭证！");
        EXPECT_EQ(d.f.user.lastMsgBox().title, "删除凭证");
        // 16 is Critical with the plain OK button, whose value is 0: the same style that refuses a
        // rename of these sheets.
        EXPECT_EQ(d.f.user.lastMsgBox().buttons, 16);
        EXPECT_EQ(d.sheetNames().size(), 5u);
    }
}

TEST(DirectoryDelete, CancelKeepsEverything) {
    DirectoryFixture d;
    d.openWithButtons();
    // The answer must be queued before the press, since the question is asked during the click.
    d.f.user.answerMsgBox(vb::MsgResult::Cancel);
    d.press("CmdDel");
    EXPECT_EQ(d.f.user.lastMsgBox().prompt, "您要删除的凭证为：【电汇凭证】\r\n确定继续？");
    EXPECT_EQ(d.f.user.lastMsgBox().title, "删除");
    EXPECT_EQ(d.f.user.lastMsgBox().buttons, 33);
    EXPECT_EQ(d.sheetNames().size(), 5u);
    EXPECT_EQ(d.cell("A5"), "电汇凭证");
    d.expectHostAwake();
}

TEST(DirectoryDelete, DeletesTheSheetAndItsRowsLeavingColumnFAndTheHeading) {
    DirectoryFixture d;
    qxtest::addField(d.f.host.sheet("电汇凭证"), {.name = "日_Xri_1"});  // the host would warn about data
    d.openWithButtons();
    d.f.user.answerMsgBox(vb::MsgResult::OK);
    d.press("CmdDel");
    EXPECT_EQ(d.sheetNames(), (Names{"参数管理", "单位基本信息", "说明", "信汇凭证"}));
    // Rows 3 and 5 are removed and the other voucher's rows close up from 4 and 6 to 3 and 4. Row
    // 2 keeps the deleted voucher's name: a deletion spares the heading, whereas a rename changes
    // it.
    EXPECT_EQ(d.table(), (std::vector<Names>{{"电汇凭证", "", ""},
                                             {"信汇凭证", "用途", "工资"},
                                             {"信汇凭证", "摘要", "差旅"},
                                             {"", "", ""},
                                             {"", "", ""},
                                             {"", "", ""}}));
    // Only the table's own columns may move up. Deleting whole sheet rows 3 and 5 would carry 0.3
    // from F4 to F3 and 1 from F6 to F4.
    EXPECT_EQ((Names{d.cell("F3"), d.cell("F4"), d.cell("F5"), d.cell("F6")}), (Names{"0.5", "0.3", "15", "1"}));
    EXPECT_EQ(d.f.user.msgBoxes().size(), 1u);  // only the directory's own question
    EXPECT_EQ(d.rows(), (Names{"单位基本信息", "说明", "信汇凭证"}));
    d.expectHostAwake();
}

TEST(SyncShtName, FollowsARenameTheHostMade) {
    DirectoryFixture d;
    host::Worksheet& sheet = d.f.host.sheet("电汇凭证");
    // The code name is read before the rename and still finds the sheet after it, as a rename
    // changes the tab's name and not the code name. The old name is what the table's rows are
    // matched by.
    std::string codeName = sheet.CodeName(), oldName = "电汇凭证";
    sheet.setName("汇票凭证");
    d.qxr.SyncShtName(codeName, oldName);
    EXPECT_EQ(d.cell("A2"), "汇票凭证");
    EXPECT_EQ(d.cell("A3"), "汇票凭证");
    // The other voucher's row is checked too, so that replacing names without comparing them would
    // fail.
    EXPECT_EQ(d.cell("A4"), "信汇凭证");
    EXPECT_EQ(d.cell("A5"), "汇票凭证");
}

TEST(SyncShtName, AnUnchangedNameOrAnUnknownCodeNameDoesNothing) {
    DirectoryFixture d;
    std::string codeName = d.f.host.sheet("电汇凭证").CodeName(), name = "电汇凭证";
    // The old name passed in equals the sheet's present name, so there is nothing to replace.
    d.qxr.SyncShtName(codeName, name);
    std::string unknown = "Sheet99";
    // No sheet has this code name. The call must return quietly, without an error and without
    // touching rows that do match the old name.
    d.qxr.SyncShtName(unknown, name);
    EXPECT_EQ(d.cell("A3"), "电汇凭证");
    EXPECT_EQ(d.cell("A2"), "电汇凭证");
}

TEST(SyncShtName, ByDispatchWithItsTwoTexts) {
    DirectoryFixture d;
    d.f.host.sheet("信汇凭证").setName("本票凭证");
    vb::Variant code(d.f.host.sheet("本票凭证").CodeName()), old("信汇凭证");
    // The method is reached by its numeric member id, as a late-bound caller would do it, so the
    // id is part of what must stay stable. The arguments go by pointer, code name first and old
    // name second, as in the direct call.
    com::invokeById(d.qxr, 0x60030000 + 20, vb::CallKind::Method, {&code, &old});
    EXPECT_EQ(d.cell("A4"), "本票凭证");
    EXPECT_EQ(d.cell("A6"), "本票凭证");
}

// From the designer's toolbar the directory is modal and tall enough for its buttons: a voucher
// added there is the sheet the designer then comes back to.
TEST(Directory, FromTheDesignerItsButtonsAreThere) {
    qxtest::DesignerFixture d;
    // These handlers only wait until a form of that name is shown modally. The two for frmModel
    // are used in turn: the first opens the directory, the second runs when the designer comes
    // back.
    d.f.user.onModal("frmModel", [&d] { d.designer().commandButton("CmdVoucher").userClick(); });
    d.f.user.onModal("frmDirectory", [&d] {
        frmDirectory& dir = core::form<frmDirectory>();
        EXPECT_DOUBLE_EQ(dir.heightTwips(), 9090);
        EXPECT_EQ(dir.Caption(), "目录【电汇凭证】");  // the list's caption replaces the designer's title
        // The answer is queued inside the handler, right before the click that asks for it.
        d.f.user.answerInput("转账凭证");
        dir.commandButton("CmdNew").userClick();
        // Closing the directory ends its modal showing and lets control return to the designer.
        dir.userClose();
    });
    d.f.user.onModal("frmModel", [&d] {
        EXPECT_EQ(d.designer().Caption(), "【转账凭证】界面设计");
        d.designer().userClose();
    });
    // Everything registered above runs inside this call, which returns once the last handler has
    // closed the designer. The list of modal forms then proves the order.
    d.designer().Show(forms::ShowMode::Modal);
    EXPECT_EQ(d.f.user.modalForms(), (Names{"frmModel", "frmDirectory", "frmModel"}));
}

} // namespace
