/*
 * Runs PrintBT and TxbClear on a voucher sheet and checks the messages, the print dialog and the
 * state the sheet is left in. A print run goes from the legality findings, if there are any, to
 * the print dialog and then to the clearing question, which cell F6 of the parameter sheet
 * switches on. Answering No to the findings ends the run before the dialog. The simulated user's
 * answers must be queued before the call, and later the recorded boxes are compared with the
 * expected text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/qxr_share.h"
#include "core/qxr_voucher.h"
#include "platform/host/application.h"
#include "platform/host/field.h"
#include "platform/host/page_setup.h"
#include "platform/host/range.h"
#include "platform/host/window.h"
#include "support/addin_fixture.h"
#include "support/voucher_builder.h"

namespace {

using qxtest::addField;
using qxtest::AddinFixture;
using qxtest::PrintAnswer;
using vb::MsgResult;

// Closes the legality question. findings() checks for it and cuts it off, so the expected texts
// hold the findings alone.
const std::string kQuestionEnd = "\r\n\r\n确定继续打印？";

/// A voucher sheet with its print area and clearing switched on, for one case.
struct PrintingSheet {
    // Built before the voucher object, so the host is already running when that is constructed.
    AddinFixture f{{"参数管理", "电汇凭证"}};
    QXRVoucher voucher;

    // Starts with a print area wide enough for ordinary fields and with clearing on. A test that
    // reaches the end of a print run must therefore queue an answer for the clearing question or
    // set F6 to 0 first.
    PrintingSheet() {
        voucherSheet().Activate();
        voucherSheet().PageSetup().setPrintArea("$A$1:$Z$40");
        param().Range("F6")->setValue(vb::Variant(int32_t{1}));
    }
    host::Worksheet& voucherSheet() { return f.host.sheet("电汇凭证"); }
    host::Worksheet& param() { return f.host.sheet("参数管理"); }
    void rule(const char* cell, const char* text) { voucherSheet().Range(cell)->setValue(vb::Variant(text)); }
    // Adds a field with a visible border, so a test can tell whether printing took the border off.
    std::shared_ptr<host::OLEObject> framed(const qxtest::FieldSpec& spec) {
        auto o = addField(voucherSheet(), spec);
        o->field()->setBorderStyle(host::fmBorderStyleSingle);
        return o;
    }
    std::string text(const std::string& name) { return qxtest::field(voucherSheet(), name).Text(); }
    int border(const std::string& name) { return qxtest::field(voucherSheet(), name).BorderStyle(); }
    int colour(const char* cell = "B3") { return voucherSheet().Range(cell)->Interior()->ColorIndex(); }
    // The selection may be something other than a range; the cast then gives null and the result
    // is empty.
    std::string selected() {
        auto range = std::dynamic_pointer_cast<host::Range>(f.host.app->Selection());
        return range ? range->Address() : "";
    }
    /// The findings of the legality question, or "" when none was asked.
    std::string findings() {
        for (const auto& box : f.user.msgBoxes())
            if (box.title == "合法性检查") {
                EXPECT_EQ(box.buttons, vb::mb::YesNo + vb::mb::Question);
                // Lengths here are in bytes: the three characters of "提醒：" take three bytes each
                // in UTF-8, hence 9.
                EXPECT_EQ(box.prompt.substr(0, 9), "提醒：");
                EXPECT_EQ(box.prompt.substr(box.prompt.size() - kQuestionEnd.size()), kQuestionEnd);
                return box.prompt.substr(9, box.prompt.size() - 9 - kQuestionEnd.size());
            }
        return "";
    }
};

// The sheet setup is a base of its own, so the table-driven tests can also create a new one for
// each case.
struct PrintingTest : ::testing::Test, PrintingSheet {};

// The answers follow the order of the run: first the print dialog, then OK to the clearing
// question. The closing notice has just an OK button and needs no queued answer, which is why one
// answer serves two message boxes.
TEST_F(PrintingTest, AVoucherWithoutFindingsGoesStraightToThePrintDialogAndIsClearedAfter) {
    framed({.name = "付款人全称_fkrmc_1", .text = "某某公司"});
    framed({.name = "收款人全称_skrmc_1", .text = "", .visible = false});
    // The fill colour and the zoom of 75 are set beforehand so that the checks below see a real
    // change.
    voucherSheet().Range("B3")->Interior()->setColorIndex(6);
    f.host.app->ActiveWindow()->setZoom(75);
    f.user.answerPrint(PrintAnswer::Print).answerMsgBox(MsgResult::OK);

    voucher.PrintBT();

    EXPECT_EQ(f.user.printDialogs(), (std::vector<std::string>{"电汇凭证"}));
    ASSERT_EQ(f.user.msgBoxes().size(), 2u);
    EXPECT_EQ(f.user.msgBoxes()[0].prompt, "清空当前凭证输入的全部内容？\r确定继续。");
    EXPECT_EQ(f.user.msgBoxes()[0].buttons, vb::mb::OKCancel + vb::mb::Exclamation);
    EXPECT_EQ(f.user.msgBoxes()[0].title, "警告");
    EXPECT_EQ(f.user.msgBoxes()[1].prompt, "输入栏位已清空");
    EXPECT_EQ(f.user.msgBoxes()[1].title, "清空内容");
    EXPECT_EQ(f.user.msgBoxes()[1].buttons, vb::mb::OKOnly);
    EXPECT_EQ(text("付款人全称_fkrmc_1"), "");
    EXPECT_EQ(border("付款人全称_fkrmc_1"), host::fmBorderStyleNone);
    EXPECT_EQ(border("收款人全称_skrmc_1"), host::fmBorderStyleSingle);  // hidden: left as it was
    EXPECT_EQ(colour(), QXRShare::kCellsHidden);
    // Z40 is the last corner of the print area, so the recolouring has to reach at least that far.
    EXPECT_EQ(voucherSheet().Range("Z40")->Font()->ColorIndex(), QXRShare::kCellsHidden);
    EXPECT_DOUBLE_EQ(f.host.app->ActiveWindow()->Zoom(), 100);
    EXPECT_EQ(selected(), "$A$1");
}

// One sheet breaks many rules at once, so the order of the findings is tested along with their
// wording. Each finding starts with a line break, and the expected text is the plain sequence of
// them.
TEST_F(PrintingTest, TheFindingsComeInTheirOrderAndNoSkipsTheDialog) {
    rule("A2", "|现金|");
    rule("A3", "|用途|");
    rule("A4", "|转账|");
    rule("A5", "|备注|");
    // Columns A to Z at 48 points each end at 1248, so a left edge of 2000 is well outside. The
    // same field gives two findings, its position first and its emptiness second.
    framed({.name = "付款人全称_fkrmc_1", .left = 2000});  // outside, and empty
    // The two amount fields and the grid cell below are all empty, yet they share one finding.
    framed({.name = "大写金额_dxje_1"});
    framed({.name = "小写金额_xxje_1"});
    framed({.name = "亿_X11_1_1"});
    // The lengths 3 and 5 give one finding each, which is why that line is expected twice; the
    // third field has 16 digits and gives none.
    framed({.name = "支付密码_zfmm_1", .text = "123"});
    framed({.name = "支付密码_zfmm_2", .text = "12345"});
    framed({.name = "支付密码_zfmm_3", .text = "1234567890123456"});
    // These empty one-digit cells are reported together in one line, at the very end of the
    // findings.
    framed({.name = "支付密码1_Z16_1_1"});
    framed({.name = "支付密码2_Z16_2_1"});
    framed({.name = "用途_list_1"});                      // excused by A3
    framed({.name = "备注_list_1", .text = "加急"});      // filled, listed in A5
    // The ticks here and on the next field also count as the choice for options ending in _1_2, so
    // no missing choice is reported for them.
    framed({.name = "现金_dx_1_2", .text = "√"});         // listed in A2
    framed({.name = "转账_dx_1_2", .text = "√"});         // listed in A4
    // Options are grouped by the end of their names: the pair ending in _1_1 shares one finding
    // and the pair ending in _1_6 another.
    framed({.name = "是_dx_1_1"});
    framed({.name = "否_dx_1_1"});
    framed({.name = "加急_dx_1_6"});
    framed({.name = "普通_dx_1_6"});
    // Empty and outside the print area like the first field, but hidden, so it must not appear in
    // the findings.
    framed({.name = "收款人全称_skrmc_1", .left = 2000, .visible = false});
    f.user.answerMsgBox(MsgResult::No);

    voucher.PrintBT();

    EXPECT_EQ(findings(),
              "\r\n输入栏位【付款人全称_fkrmc_1】超出打印区域!"
              "\r\n【付款人全称】栏位还未填写！"
              "\r\n金额栏位未填写！"
              "\r\n【支付密码】长度不合法，必须为16位数字！"
              "\r\n【支付密码】长度不合法，必须为16位数字！"
              "\r\n【现金】栏位被选中时，【用途】栏位不允许为空！"
              "\r\n【转账】栏位被选中时，【备注】栏位必须为空！"
              "\r\n以下选项未做任何选择:【是】【否】"
              "\r\n以下选项未做任何选择:【加急】【普通】"
              "\r\n【支付密码】未填写");
    EXPECT_TRUE(f.user.printDialogs().empty());
    EXPECT_EQ(f.user.msgBoxes().size(), 1u);  // no clearing question
    EXPECT_EQ(text("备注_list_1"), "加急");
    // The border is gone and the cells are recoloured although the user answered No, so this part
    // of the run does not depend on printing. The hidden field keeps its border here too.
    EXPECT_EQ(border("大写金额_dxje_1"), host::fmBorderStyleNone);
    EXPECT_EQ(border("收款人全称_skrmc_1"), host::fmBorderStyleSingle);
    EXPECT_EQ(colour(), QXRShare::kCellsHidden);
    EXPECT_EQ(selected(), "$A$1");
}

// A gridded amount too small for the amount is left empty by the amount form: the check must not
// let such a voucher pass. A voucher whose only grid is empty has nothing to compare it with.
TEST(PrintingRules, AGridLeftEmptyBesideAGivenAmountIsReported) {
    struct Case {
        const char* what;
        const char* grid1;
        const char* grid2;
        const char* digits;
        const char* findings;
    } cases[] = {
        {"second grid empty", "12", "", "￥1.2", "\r\n金额栏位未填写！"},
        {"both grids show it", "12", "12", "￥1.2", ""},
        {"no amount anywhere", "", "", "", "\r\n金额栏位未填写！"},  // the empty capital amount alone
        {"first grid empty", "", "12", "￥1.2", "\r\n金额栏位未填写！"},
    };
    for (const Case& c : cases) {
        // A new sheet and host for each case, so neither fields nor recorded boxes carry over.
        PrintingSheet t;
        const std::string words = *c.digits ? "壹角贰分" : "";
        t.framed({.name = "大写金额_dxje_1", .text = words});
        t.framed({.name = "小写金额_xxje_1", .text = c.digits});
        for (int group = 1; group <= 2; ++group) {
            const std::string cells = group == 1 ? c.grid1 : c.grid2;
            // "12" is split into "1" and "2" for the two cells. The test for an empty string is
            // needed because substr(1, 1) on one throws.
            t.framed({.name = "角_X11_1_" + std::to_string(group), .text = cells.empty() ? "" : cells.substr(0, 1)});
            t.framed({.name = "分_X11_2_" + std::to_string(group), .text = cells.empty() ? "" : cells.substr(1, 1)});
        }
        // With findings, No ends the run after one box. Without them the run goes on, so the
        // dialog and the clearing question each need an answer.
        if (*c.findings) t.f.user.answerMsgBox(MsgResult::No);
        else t.f.user.answerPrint(PrintAnswer::Cancel).answerMsgBox(MsgResult::Cancel);
        t.voucher.PrintBT();
        EXPECT_EQ(t.findings(), c.findings) << c.what;
    }
}

// The empty payer field is there to raise the legality question. Yes then leads to the dialog, and
// cancelling that does not stop the clearing question.
TEST_F(PrintingTest, YesAndACancelledDialogStillLeadToTheClearingQuestion) {
    addField(voucherSheet(), {.name = "付款人全称_fkrmc_1"});
    f.user.answerMsgBox(MsgResult::Yes).answerPrint(PrintAnswer::Cancel).answerMsgBox(MsgResult::Cancel);
    voucherSheet().Range("C3")->setValue(vb::Variant("说明文字"));

    voucher.PrintBT();

    EXPECT_EQ(findings(), "\r\n【付款人全称】栏位还未填写！");
    EXPECT_EQ(f.user.printDialogs().size(), 1u);
    ASSERT_EQ(f.user.msgBoxes().size(), 2u);
    EXPECT_EQ(f.user.msgBoxes()[1].title, "警告");
    // No answer is left over, so the legality question, the dialog and the clearing question were
    // all really asked.
    EXPECT_EQ(f.user.pendingAnswers(), 0u);
    EXPECT_EQ(colour("C3"), QXRShare::kCellsHidden);
}

// One filled field of the A3 list is enough: 摘要 holds text, so the ticked 现金 passes although 用途 is
// empty. Neither that empty field nor 备注, listed in A5, is reported as unfilled. The spaces around
// the A2 list must not spoil its first or last entry.
TEST_F(PrintingTest, FilledFieldsOfA3SatisfyTheA2RuleAndEmptyOnesListedInA5AreExcused) {
    rule("A2", " |现金|支票| ");
    rule("A3", "|用途|摘要|");
    rule("A5", "|备注|");
    addField(voucherSheet(), {.name = "现金_dx_1_1", .text = "√"});
    addField(voucherSheet(), {.name = "用途_list_1"});
    addField(voucherSheet(), {.name = "摘要_list_1", .text = "货款"});
    addField(voucherSheet(), {.name = "备注_fkhmc_1"});
    f.user.answerPrint(PrintAnswer::Cancel);
    // With clearing off, the print dialog is the last step, so the single answer queued above is
    // enough.
    param().Range("F6")->setValue(vb::Variant(int32_t{0}));

    voucher.PrintBT();

    EXPECT_EQ(findings(), "");
    EXPECT_EQ(f.user.printDialogs().size(), 1u);
    EXPECT_TRUE(f.user.msgBoxes().empty());  // clearing is switched off
}

// Each case needs a host of its own: a second running host would not be the one GetApp takes.
TEST(PrintingRules, AnA2OptionWithoutAnA3ListIsReportedWithAnEmptyList) {
    // An empty cell and a bare separator must both read as a list without names, which leaves the
    // brackets in the message empty.
    for (const char* a3 : {"", "|"}) {
        SCOPED_TRACE(std::string("A3 = \"") + a3 + "\"");
        AddinFixture g{{"参数管理", "电汇凭证"}};
        host::Worksheet& sheet = g.host.sheet("电汇凭证");
        sheet.Activate();
        sheet.PageSetup().setPrintArea("$A$1:$Z$40");
        sheet.Range("A2")->setValue(vb::Variant("|现金|"));
        sheet.Range("A3")->setValue(vb::Variant(a3));
        addField(sheet, {.name = "现金_dx_1_1", .text = "√"});
        g.user.answerMsgBox(MsgResult::No);
        QXRVoucher v;
        v.PrintBT();
        ASSERT_EQ(g.user.msgBoxes().size(), 1u);
        EXPECT_EQ(g.user.lastMsgBox().prompt, "提醒：\r\n【现金】栏位被选中时，【】栏位不允许为空！" + kQuestionEnd);
    }
}

// A field that fills the area exactly is still inside, while crossing an edge by a small amount is
// enough to be reported. On the left 47 falls short of 48; on the right 48 + 145 = 193 passes 192;
// at the top 13 lies above 13.5.
TEST_F(PrintingTest, TheEdgesOfThePrintAreaCountAsInside) {
    // Column A is 48 points wide, so B2:D5 runs from 48 to 192 points across; rows of 13.5
    // points put its top at 0.49 cm and its bottom at 2.44 cm.
    voucherSheet().PageSetup().setPrintArea("$B$2:$D$5");
    struct Place {
        const char* name;
        double left, top, width, height;
        bool outside;
    } places[] = {
        {"恰好_fkrmc_1", 48, 13.5, 144, 54, false},  {"偏左_fkrmc_2", 47, 13.5, 144, 54, true},
        {"偏右_fkrmc_3", 48, 13.5, 145, 54, true},   {"偏上_fkrmc_4", 48, 13, 144, 54, true},
        {"偏下_fkrmc_5", 48, 13.5, 144, 56, true},   {"中间_fkrmc_6", 60, 20, 50, 20, false},
    };
    // Built in the order the fields are added, which is the order the findings must follow. The
    // fields hold text, so no finding about emptiness mixes in.
    std::string expected;
    for (const Place& p : places) {
        addField(voucherSheet(), {.name = p.name, .text = "x", .left = p.left, .top = p.top, .width = p.width, .height = p.height});
        if (p.outside) expected += std::string("\r\n输入栏位【") + p.name + "】超出打印区域!";
    }
    f.user.answerMsgBox(MsgResult::No);
    voucher.PrintBT();
    EXPECT_EQ(findings(), expected);
}

// An empty print area does not switch the position check off: both visible fields are reported
// although they are filled. The hidden one is still skipped.
TEST_F(PrintingTest, WithoutAPrintAreaEveryVisibleFieldLiesOutside) {
    voucherSheet().PageSetup().setPrintArea("");
    addField(voucherSheet(), {.name = "付款人全称_fkrmc_1", .text = "x"});
    addField(voucherSheet(), {.name = "收款人全称_skrmc_1", .text = "y"});
    addField(voucherSheet(), {.name = "付款行名称_fkhmc_1", .text = "z", .visible = false});
    f.user.answerMsgBox(MsgResult::No);
    voucher.PrintBT();
    EXPECT_EQ(findings(), "\r\n输入栏位【付款人全称_fkrmc_1】超出打印区域!\r\n输入栏位【收款人全称_skrmc_1】超出打印区域!");
}

// The refusal must come before anything on the sheet is touched. The zoom of 80, the border and
// the cell colour would each show a run that prepared the sheet first and refused later. The empty
// field adds no finding, since the refusal is the one box shown.
TEST(PrintingRules, ASpecialSheetIsRefusedAndLeftAsItWas) {
    for (const char* name : {"参数管理", "说明", "单位基本信息"}) {
        SCOPED_TRACE(name);
        AddinFixture g{{"参数管理", "说明", "单位基本信息"}};
        host::Worksheet& sheet = g.host.sheet(name);
        sheet.Activate();
        g.host.app->ActiveWindow()->setZoom(80);
        auto o = addField(sheet, {.name = "付款人全称_fkrmc_1"});
        o->field()->setBorderStyle(host::fmBorderStyleSingle);
        QXRVoucher v;
        v.PrintBT();
        ASSERT_EQ(g.user.msgBoxes().size(), 1u);
        EXPECT_EQ(g.user.lastMsgBox().prompt, "该界面不支持打印!");
        EXPECT_EQ(g.user.lastMsgBox().title, "提醒");
        EXPECT_EQ(g.user.lastMsgBox().buttons, vb::mb::OKOnly);
        EXPECT_DOUBLE_EQ(g.host.app->ActiveWindow()->Zoom(), 80);
        EXPECT_EQ(o->field()->BorderStyle(), host::fmBorderStyleSingle);
        EXPECT_NE(sheet.Range("A1")->Interior()->ColorIndex(), QXRShare::kCellsShown);
        EXPECT_TRUE(g.user.printDialogs().empty());
    }
}

// Clearing takes hidden fields as well, unlike the removal of borders during printing, which
// passes them over.
TEST_F(PrintingTest, TxbClearEmptiesEveryFieldHiddenOnesToo) {
    addField(voucherSheet(), {.name = "付款人全称_fkrmc_1", .text = "某某公司"});
    addField(voucherSheet(), {.name = "收款人全称_skrmc_1", .text = "另一公司", .visible = false});
    f.user.answerMsgBox(MsgResult::OK);
    voucher.TxbClear();
    EXPECT_EQ(text("付款人全称_fkrmc_1"), "");
    EXPECT_EQ(text("收款人全称_skrmc_1"), "");
    EXPECT_EQ(f.user.lastMsgBox().prompt, "输入栏位已清空");
}

TEST_F(PrintingTest, TxbClearCancelledLeavesEverything) {
    addField(voucherSheet(), {.name = "付款人全称_fkrmc_1", .text = "某某公司"});
    f.user.answerMsgBox(MsgResult::Cancel);
    voucher.TxbClear();
    EXPECT_EQ(text("付款人全称_fkrmc_1"), "某某公司");
    // The one box is the question itself; the notice that the fields were cleared must not follow
    // a cancel.
    EXPECT_EQ(f.user.msgBoxes().size(), 1u);
}

// Clearing is off for an empty cell, a zero as number or text, blanks and False. Other values
// switch it on, including 2.5 and text that is not a number. When it is off, TxbClear must neither
// ask nor clear.
TEST(PrintingRules, TheClearingSwitchInF6) {
    struct Case {
        vb::Variant f6;
        bool asks;
    } cases[] = {
        {vb::Variant(), false},           {vb::Variant(int32_t{0}), false}, {vb::Variant(0.0), false},
        {vb::Variant("0"), false},        {vb::Variant("  "), false},       {vb::Variant(false), false},
        {vb::Variant(int32_t{1}), true},  {vb::Variant("1"), true},         {vb::Variant("是"), true},
        {vb::Variant(2.5), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f6.isEmpty() ? std::string("empty") : c.f6.toString());
        AddinFixture g{{"参数管理", "电汇凭证"}};
        g.host.sheet("电汇凭证").Activate();
        g.host.sheet("参数管理").Range("F6")->setValue(c.f6);
        addField(g.host.sheet("电汇凭证"), {.name = "付款人全称_fkrmc_1", .text = "某某公司"});
        // Queued just for the cases that ask, as the others show no box to use it up.
        if (c.asks) g.user.answerMsgBox(MsgResult::OK);
        QXRVoucher v;
        v.TxbClear();
        EXPECT_EQ(g.user.msgBoxes().empty(), !c.asks);
        EXPECT_EQ(qxtest::field(g.host.sheet("电汇凭证"), "付款人全称_fkrmc_1").Text(), c.asks ? "" : "某某公司");
    }
}

// Calls both methods by name, as a dispatch caller would. Emptying F6 first makes TxbClear return
// without a question and leaves the print dialog as the one thing PrintBT needs answered.
TEST_F(PrintingTest, TheDispatchRowsReachPrintingAndClearing) {
    param().Range("F6")->setValue(vb::Variant());
    voucher.invoke("TxbClear", vb::CallKind::Method, {});
    EXPECT_TRUE(f.user.msgBoxes().empty());
    f.user.answerPrint(PrintAnswer::Cancel);
    voucher.invoke("PrintBT", vb::CallKind::Method, {});
    EXPECT_EQ(f.user.printDialogs().size(), 1u);
}

} // namespace
