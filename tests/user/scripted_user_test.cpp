// The scripted user driving a sheet and the test form through every kind of line, and each way a
// script can fail to fit what the program shows.

#include "user/scripted_user.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "platform/host/command_bar_controls.h"
#include "platform/host/command_bars.h"
#include "platform/host/field.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/vb/resume_next.h"
#include "script_fixture.h"
#include "user/script_error.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using usertest::frmTest;
using usertest::ScriptFixture;

TEST(ScriptedUserSheet, TypingPastingKeysAndFocusReachTheFieldsAsAPersonDoesThem) {
    ScriptFixture f;
    f.run("type 付款人全称_fkrmc_1 某公\n"
          "paste 日_Xri_1 \"26\"\n"
          "key 日_Xri_1 Enter Shift\n"
          "focus 付款人全称_fkrmc_1\n"
          "dblclick 日_Xri_1\n"
          "leave 日_Xri_1\n");
    EXPECT_EQ(qxtest::field(f.host.sheet("电汇凭证"), "付款人全称_fkrmc_1").Text(), "某公");
    EXPECT_EQ(qxtest::field(f.host.sheet("电汇凭证"), "日_Xri_1").Text(), "26");
    // Typing is a key-down and a change per character, pasting one change; a field takes the
    // focus before it takes a key, and the previous one loses it first.
    EXPECT_THAT(f.events.log,
                ElementsAre("付款人全称_fkrmc_1_GotFocus", "付款人全称_fkrmc_1_KeyDown 229 0",
                            "付款人全称_fkrmc_1_Change", "付款人全称_fkrmc_1_KeyDown 229 0",
                            "付款人全称_fkrmc_1_Change", "付款人全称_fkrmc_1_LostFocus", "日_Xri_1_GotFocus",
                            "日_Xri_1_Change", "日_Xri_1_KeyDown 13 1", "日_Xri_1_LostFocus",
                            "付款人全称_fkrmc_1_GotFocus", "付款人全称_fkrmc_1_LostFocus", "日_Xri_1_GotFocus",
                            "日_Xri_1_DblClick", "日_Xri_1_LostFocus"));
}

TEST(ScriptedUserSheet, ActivateMenuShapeAndMacroLines) {
    ScriptFixture f;
    auto popup = f.host.app->CommandBars("cell")->Controls().Add({.Type = host::ControlType::Popup});
    popup->setCaption("凭证工具");
    auto button = popup->Controls().Add();
    button->setCaption("&锁定");
    button->setOnAction("LockS");
    f.macros["LockS"] = [&] { f.formState.log.push_back("LockS ran"); };
    f.macros["Other"] = [&] { f.formState.log.push_back("Other ran"); };
    auto shape = f.host.sheet("说明").Shapes().AddShape(1, 0, 0, 40, 20);
    shape->setName("打印");
    shape->setOnAction("PrintBT");
    f.events.on["PrintBT"] = [&] { f.formState.log.push_back("PrintBT ran"); };

    f.run("activate 说明\nmenu 锁定\nshape 打印\nmacro Other\n");
    EXPECT_EQ(f.host.app->ActiveSheet()->Name(), "说明");
    EXPECT_THAT(f.formState.log, ElementsAre("LockS ran", "PrintBT ran", "Other ran"));
}

TEST(ScriptedUserForm, EveryFormLineOnAModalFormThenTheTopLevelGoesOn) {
    ScriptFixture f;
    f.dblClickShowsForm("日_Xri_1");
    f.run("dblclick 日_Xri_1\n"
          "in frmTest type txtName 某某\n"
          "in frmTest key txtName 13\n"
          "in frmTest paste txtName 公司\n"
          "in frmTest check chkAll\n"
          "in frmTest uncheck chkAll\n"
          "in frmTest pick cboBank 农业银行\n"
          "in frmTest select lstRows 0 2\n"
          "in frmTest select lstRows 丁\n"
          "in frmTest select tvwList 摘要\n"
          "in frmTest set dtpDate 2027-01-05\n"
          "in frmTest mousemove CmdAsk\n"
          "in frmTest click\n"
          "in frmTest click CmdOk\n"
          "type 付款人全称_fkrmc_1 甲\n");
    EXPECT_THAT(f.formState.log,
                testing::IsSupersetOf({"txtName 某某", "txtName key 13 0", "txtName 某某公司", "chkAll on",
                                       "chkAll off", "cboBank 农业银行", "lstRows 甲丙", "tvwList 摘要",
                                       "dtpDate 2027-01-05", "mouse over CmdAsk", "form click", "ok"}));
    EXPECT_EQ(f.formState.log.back(), "ok");
    EXPECT_FALSE(f.forms.find("frmTest"));
    // The line after the form's lines ran at the top level, once the form was gone.
    EXPECT_EQ(qxtest::field(f.host.sheet("电汇凭证"), "付款人全称_fkrmc_1").Text(), "甲");
}

TEST(ScriptedUserForm, ADatePickersCalendarOpensTakesADayOrClosesWithout) {
    ScriptFixture f;
    f.dblClickShowsForm("日_Xri_1");
    f.run("dblclick 日_Xri_1\n"
          "in frmTest dropdown dtpDate\n"
          "in frmTest pick dtpDate 2027-01-05\n"
          "in frmTest dropdown dtpDate\n"
          "in frmTest closeup dtpDate\n"
          "in frmTest click CmdOk\n");
    const std::vector<std::string> expected = {"dtpDate open", "dtpDate 2027-01-05", "dtpDate closed", "dtpDate open",
                                               "dtpDate closed"};
    std::vector<std::string> picker;
    for (const auto& line : f.formState.log)
        if (line.rfind("dtpDate", 0) == 0) picker.push_back(line);
    EXPECT_EQ(picker, expected);
}

TEST(ScriptedUserForm, SelectTakesTextsWhenAnyRowIsQuoted) {
    ScriptFixture f;
    f.dblClickShowsForm("日_Xri_1");
    f.run("dblclick 日_Xri_1\nin frmTest select lstRows 甲 \"丁\"\nin frmTest close\n");
    EXPECT_THAT(f.formState.log, testing::Contains("lstRows 甲丁"));
}

// The lines a person's caret work in the page becomes: a click at a character, Tab into a
// field or box (its text selected), Shift+arrows, Ctrl+A; and a multi-select list emptied.
TEST(ScriptedUserForm, CaretLinesCorrectTextInsideAFieldAndABox) {
    ScriptFixture f;
    f.dblClickShowsForm("日_Xri_1");
    f.run("type 付款人全称_fkrmc_1 北京莫某\n"
          "click 付款人全称_fkrmc_1 2\n"
          "key 付款人全称_fkrmc_1 Right Shift\n"
          "type 付款人全称_fkrmc_1 某\n"
          "paste 日_Xri_1 26\n"
          "focus 日_Xri_1\n"                      // it has the focus already: nothing changes
          "focus 付款人全称_fkrmc_1\n"
          "focus 日_Xri_1\n"                      // Tab in: the whole text is selected
          "type 日_Xri_1 7\n"
          "dblclick 日_Xri_1\n"
          "in frmTest type txtName 某某公司\n"
          "in frmTest click txtName 1\n"
          "in frmTest key txtName Delete\n"
          "in frmTest select lstRows 2\n"
          "in frmTest select-none lstRows\n"
          "in frmTest key txtName A Ctrl\n"
          "in frmTest type txtName 乙\n"
          "in frmTest click CmdOk\n");
    EXPECT_EQ(qxtest::field(f.host.sheet("电汇凭证"), "付款人全称_fkrmc_1").Text(), "北京某某");
    EXPECT_EQ(qxtest::field(f.host.sheet("电汇凭证"), "日_Xri_1").Text(), "7");
    EXPECT_THAT(f.formState.log, testing::IsSupersetOf({"txtName 某公司", "lstRows 丙", "lstRows ", "txtName 乙"}));
}

TEST(ScriptedUserForm, DialogsRaisedByAFormsHandlersTakeTheirAnswers) {
    ScriptFixture f;
    f.dblClickShowsForm("日_Xri_1");
    f.run("dblclick 日_Xri_1\n"
          "in frmTest click CmdAsk\n"
          "answer No\n"
          "in frmTest click CmdInput\n"
          "input \"8 888.03\"\n"
          "in frmTest click CmdInput\n"
          "input-cancel\n"
          "in frmTest click CmdHostInput\n"
          "input-cancel\n"
          "in frmTest click CmdHostInput\n"
          "input 单位\n"
          "in frmTest click CmdFile\n"
          "file /tmp/凭证.jpg\n"
          "in frmTest click CmdFile\n"
          "file-cancel\n"
          "in frmTest click CmdPrint\n"
          "print ok\n"
          "in frmTest click CmdPrint\n"
          "print cancel\n"
          "in frmTest close\n");
    EXPECT_THAT(f.formState.log,
                ElementsAre("asked No", "input 8 888.03", "input ", "host input False", "host input 单位",
                            "file /tmp/凭证.jpg", "file False", "printed", "not printed"));
}

TEST(ScriptedUserForm, ModalFormsNestAndOnlyTheInnermostCanBeReached) {
    ScriptFixture f;
    f.dblClickShowsForm("日_Xri_1");
    f.run("dblclick 日_Xri_1\nin frmTest click CmdInner\nin frmInner click CmdBack\nin frmTest click CmdOk\n");
    EXPECT_THAT(f.formState.log, ElementsAre("inner closed", "ok"));

    ScriptFixture g;
    g.dblClickShowsForm("日_Xri_1");
    try {
        g.run("dblclick 日_Xri_1\nin frmTest click CmdInner\nin frmTest click CmdOk\n");
        FAIL();
    } catch (const user::ScriptError& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_EQ(e.reason(), "the modal form frmInner is waiting, so frmTest cannot be reached");
    }
}

TEST(ScriptedUserDialogs, OkOnlyBoxesAreAcknowledgedUnlessStrict) {
    ScriptFixture f;
    f.events.on["日_Xri_1_DblClick"] = [] { vb::MsgBox("已完成"); };
    f.run("dblclick 日_Xri_1\ndblclick 日_Xri_1\nanswer OK\n");
    EXPECT_THAT(f.transcriptLines(), ElementsAre("message box \"\" \"已完成\" buttons OK", "  answer OK (by default)",
                                                 "message box \"\" \"已完成\" buttons OK", "  answer OK (line 3)"));

    ScriptFixture strict;
    strict.events.on["日_Xri_1_DblClick"] = [] { vb::MsgBox("已完成"); };
    strict.run("dblclick 日_Xri_1\nanswer OK\n", user::Strictness::AnswerEveryBox);
    try {
        strict.run("dblclick 日_Xri_1\n", user::Strictness::AnswerEveryBox);
        FAIL();
    } catch (const user::ScriptError& e) {
        EXPECT_EQ(e.line(), 1);
        EXPECT_EQ(e.reason(), "the script ended while the message box \"已完成\" waits for an answer");
    }
}

TEST(ScriptedUserDialogs, TheTranscriptHasEveryDialogAnswerFormAndPrintJob) {
    ScriptFixture f;
    f.dblClickShowsForm("日_Xri_1");
    f.run("dblclick 日_Xri_1\n"
          "in frmTest click CmdAsk\nanswer Yes\n"
          "in frmTest click CmdHostInput\ninput \"两\\n行\"\n"
          "in frmTest click CmdFile\nfile-cancel\n"
          "in frmTest click CmdPrint\nprint ok\n"
          "in frmTest click CmdOk\n");
    EXPECT_THAT(f.transcriptLines(),
                ElementsAre("form frmTest shown (modal)",
                            "message box \"QXR\" \"保存吗？\" buttons Yes/No icon question", "  answer Yes (line 3)",
                            "host input box \"输入\" \"名称\" default \"\"", "  input \"两\\n行\" (line 5)",
                            "file dialog \"选择凭证影像\" filter \"图片 (*.jpg),*.jpg\"", "  file-cancel (line 7)",
                            "print dialog for the sheet \"电汇凭证\"", "  print ok (line 9)",
                            "printed sheet 电汇凭证 (no printer installed)", "form frmTest unloaded"));
}

TEST(ScriptedUserErrors, AScriptErrorPassesHandlersThatIgnoreRunTimeErrors) {
    ScriptFixture f;
    f.events.on["日_Xri_1_DblClick"] = [] {
        vb::ResumeNext onErrorResumeNext;
        onErrorResumeNext([] { vb::MsgBox("继续吗？", vb::mb::YesNo); });
    };
    EXPECT_THROW(f.run("dblclick 日_Xri_1\n"), user::ScriptError);
}

TEST(ScriptedUserErrors, ARunTimeErrorNothingHandledIsAFailureOfTheWork) {
    ScriptFixture f;
    try {
        f.run("activate 说明\nmacro Missing\n");
        FAIL();
    } catch (const user::WorkFailure& e) {
        EXPECT_EQ(e.line(), 2);
        EXPECT_EQ(e.reason(), "run-time error 1004: The macro 'Missing' cannot be found.");
    }
}

struct MisfitCase {
    const char* script;
    int line;
    const char* reason;
};

class MisfitScript : public testing::TestWithParam<MisfitCase> {};

// Every run starts with a double-click on 日_Xri_1 showing the test form and a double-click on
// 付款人全称_fkrmc_1 asking a Yes/No question.
TEST_P(MisfitScript, StopsAtTheLineThatDoesNotFit) {
    const MisfitCase& c = GetParam();
    ScriptFixture f;
    f.dblClickShowsForm("日_Xri_1");
    f.events.on["付款人全称_fkrmc_1_DblClick"] = [] { vb::MsgBox("打印吗？", vb::mb::YesNo, "QXR"); };
    try {
        f.run(c.script);
        FAIL() << "ran through: " << c.script;
    } catch (const user::ScriptError& e) {
        EXPECT_EQ(e.line(), c.line) << c.script;
        EXPECT_EQ(e.reason(), c.reason) << c.script;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MisfitScript,
    testing::Values(
        MisfitCase{"activate 说明\nanswer Yes\n", 2, "`answer Yes` but no message box is waiting"},
        MisfitCase{"input 某\n", 1, "`input 某` but no input box is waiting"},
        MisfitCase{"print ok\n", 1, "`print ok` but no print dialog is waiting"},
        MisfitCase{"file-cancel\n", 1, "`file-cancel` but no file dialog is waiting"},
        MisfitCase{"type 收款人_skr_1 某\n", 1, "the sheet \"电汇凭证\" has no field \"收款人_skr_1\""},
        MisfitCase{"dblclick 隐藏_Xri_2\n", 1, "the field \"隐藏_Xri_2\" is hidden"},
        MisfitCase{"activate 参数管理\n", 1, "the workbook \"Book1\" has no sheet \"参数管理\""},
        MisfitCase{"menu 界面设计\n", 1, "the cell menu has no command \"界面设计\""},
        MisfitCase{"shape 目录\n", 1, "the sheet \"电汇凭证\" has no shape \"目录\""},
        MisfitCase{"new-template\n", 1, "this program has no starter template yet"},
        MisfitCase{"in frmTest click CmdOk\n", 1, "the form frmTest is not open"},
        MisfitCase{"dblclick 日_Xri_1\nin frmTest type txtName 某\n", 1,
                   "the script ended while the modal form frmTest waits"},
        MisfitCase{"dblclick 日_Xri_1\nin frmOther click CmdOk\n", 2, "the form frmOther is not open"},
        MisfitCase{"dblclick 日_Xri_1\nin frmTest click CmdNone\n", 2, "the form frmTest has no control CmdNone"},
        MisfitCase{"dblclick 日_Xri_1\nin frmTest click CmdOff\n", 2,
                   "frmTest.CmdOff: cannot click: it is disabled"},
        MisfitCase{"dblclick 日_Xri_1\nin frmTest type CmdOk 某\n", 2,
                   "frmTest.CmdOk: cannot type into: a CommandButton takes no typing"},
        MisfitCase{"dblclick 日_Xri_1\nanswer Yes\n", 2, "`answer Yes` but no message box is waiting"},
        MisfitCase{"dblclick 付款人全称_fkrmc_1\n", 1,
                   "the script ended while the message box \"打印吗？\" waits for an answer"},
        MisfitCase{"dblclick 付款人全称_fkrmc_1\ntype 日_Xri_1 1\n", 2,
                   "the message box \"打印吗？\" waits for an answer, not `type 日_Xri_1 1`"},
        MisfitCase{"dblclick 付款人全称_fkrmc_1\ninput 1\n", 2,
                   "`input 1` answers an input box, but the message box \"打印吗？\" is waiting"},
        MisfitCase{"dblclick 付款人全称_fkrmc_1\nanswer OK\n", 2,
                   "`answer OK` but the message box \"打印吗？\" offers Yes/No"},
        MisfitCase{"dblclick 日_Xri_1\nin frmTest click CmdPrint\nanswer Yes\n", 3,
                   "`answer Yes` answers a message box, but the print dialog for the sheet \"电汇凭证\" is waiting"},
        MisfitCase{"dblclick 日_Xri_1\nin frmTest pick dtpDate 2027-01-05\n", 2,
                   "frmTest.dtpDate: cannot pick a day in: its calendar is not open (open it with dropdown)"},
        MisfitCase{"dblclick 日_Xri_1\nin frmTest closeup dtpDate\n", 2,
                   "frmTest.dtpDate: cannot close the calendar of: it is not open"},
        MisfitCase{"dblclick 日_Xri_1\nin frmTest dropdown dtpDate\nin frmTest key dtpDate 13\n", 3,
                   "frmTest.dtpDate: cannot press a key in: its calendar is open: pick a day or close it"},
        MisfitCase{"dblclick 日_Xri_1\nin frmTest dropdown dtpDate\nin frmTest pick dtpDate 2027-02-30\n", 3,
                   "frmTest.dtpDate: cannot pick the day \"2027-02-30\" of: it is not a date written yyyy-mm-dd"},
        MisfitCase{"dblclick 日_Xri_1\nin frmTest dropdown CmdOk\n", 2,
                   "frmTest.CmdOk: cannot open the drop-down of: a CommandButton has none"},
        MisfitCase{"dblclick 日_Xri_1\nin frmTest click CmdFile\n", 2,
                   "the script ended while the file dialog \"选择凭证影像\" waits for an answer"}));

} // namespace
