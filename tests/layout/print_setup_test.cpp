/*
 * Tests the print-setup form: what it shows and changes on opening, how it derives a print area
 * from the visible fields, how it turns that area and two blank widths into page margins, and what
 * closing leaves behind. Tests act inside PageFixture::open() while the modal form waits, with
 * message box answers set beforehand; checks after open() see the sheet once the form has closed.
 * The blanks come from F3 and F4 of the parameter sheet into TextBox6 and TextBox8, and go back
 * when a setting runs to its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/form_openers.h"
#include "core/qxr_share.h"
#include "designer/toolbar_forms.h"
#include "layout/frm_pagesetup.h"
#include "platform/forms/artwork.h"
#include "platform/forms/command_button.h"
#include "platform/forms/text_box.h"
#include "platform/host/application.h"
#include "platform/host/page_setup.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/window.h"
#include "platform/host/worksheet.h"
#include "support/addin_fixture.h"
#include "support/voucher_builder.h"

namespace {

using qxtest::FieldSpec;
using vb::MsgResult;

constexpr const char* kVoucher = "电汇凭证";

/// A voucher sheet with a picture, its fields, and the blanks stored in F3 and F4; `open`
/// shows the print-setup form and lets a test act on it, then closes it by its close box.
struct PageFixture {
    qxtest::AddinFixture f{{"参数管理", "单位基本信息", kVoucher}};
    std::shared_ptr<host::Shape> picture;

    // The voucher sheet is activated so that it is the one in the active window when the form
    // opens. F3 takes the top blank and F4 the left one; a default Variant stands for a blank that
    // was never stored, and its box then opens empty.
    explicit PageFixture(const std::vector<FieldSpec>& fields = {}, const vb::Variant& top = vb::Variant(),
                         const vb::Variant& left = vb::Variant()) {
        sheet().Activate();
        picture = sheet().Shapes().AddPicture(forms::artwork::solid(20, 20, 0x808080), 0, 0);
        for (const FieldSpec& s : fields) qxtest::addField(sheet(), s);
        param().Range("F3")->setValue(top);
        param().Range("F4")->setValue(left);
    }

    host::Worksheet& sheet() const { return f.host.sheet(kVoucher); }
    host::Worksheet& param() const { return f.host.sheet("参数管理"); }
    host::PageSetup& page() const { return sheet().PageSetup(); }
    host::Window& window() const { return *f.host.app->ActiveWindow(); }
    frmPagesetup& form() const { return core::form<frmPagesetup>(); }
    forms::TextBox& box(const char* name) const { return form().textBox(name); }
    forms::CommandButton& button(const char* name) const { return form().commandButton(name); }
    std::vector<std::string> prompts() const { return f.user.msgBoxPrompts(); }

    void open(const std::function<void()>& act) {
        // The callback must be registered before Show, which does not return until the form is
        // closed. The close is skipped when the action itself has already unloaded the form.
        f.user.onModal("frmPagesetup", [this, act] {
            act();
            if (f.library.forms().isLoaded<frmPagesetup>()) form().userClose();
        });
        form().Show(forms::ShowMode::Modal);
    }
    /// Types both blanks into their boxes as a person would.
    void typeBlanks(const std::string& top, const std::string& left) const {
        // Opening fills the boxes from F3 and F4, so each is emptied first and ends up with just
        // the typed text.
        box("TextBox6").userSet("");
        box("TextBox6").userType(top);
        box("TextBox8").userSet("");
        box("TextBox8").userType(left);
    }
};

const std::string kDone = "设置完成！";

TEST(PrintSetupForm, OpensNarrowInPageBreakPreviewWithoutPicturesAndShowsMarginsAndBlanks) {
    PageFixture p({}, vb::Variant(0.5), vb::Variant("1.2"));
    // The zoom is moved away from 100 first, so that the 100 read below must come from opening the
    // form.
    p.window().setZoom(75);
    p.open([&] {
        EXPECT_DOUBLE_EQ(p.form().widthTwips(), 3900);
        EXPECT_FALSE(p.picture->Visible());
        EXPECT_EQ(p.window().View(), host::WindowView::PageBreakPreview);
        EXPECT_DOUBLE_EQ(p.window().Zoom(), 100);
        // Points become centimetres at 0.03612 each: 72 gives 2.60 and 54 gives 1.95, both shown
        // with two decimals.
        EXPECT_EQ(p.box("TextBox7").Text(), "2.60");  // the host's 72 points
        EXPECT_EQ(p.box("TextBox9").Text(), "1.95");  // 54 points
        // One blank is stored as a number and the other as text; both are shown with two decimals.
        EXPECT_EQ(p.box("TextBox6").Text(), "0.50");
        EXPECT_EQ(p.box("TextBox8").Text(), "1.20");
        EXPECT_TRUE(p.button("CmdUpdate").Enabled());
    });
}

TEST(PrintSetupForm, AMissingStoredBlankLeavesItsBoxEmptyAndSettingDisabled) {
    PageFixture p({}, vb::Variant(), vb::Variant(0.3));
    p.open([&] {
        EXPECT_EQ(p.box("TextBox6").Text(), "");
        EXPECT_EQ(p.box("TextBox8").Text(), "0.30");
        // The button needs text in both boxes: filling the top one enables it, and emptying the
        // left one disables it again.
        EXPECT_FALSE(p.button("CmdUpdate").Enabled());
        p.box("TextBox6").userType("0.4");
        EXPECT_TRUE(p.button("CmdUpdate").Enabled());
        p.box("TextBox8").userSet("");
        EXPECT_FALSE(p.button("CmdUpdate").Enabled());
    });
}

TEST(PrintSetupForm, TheWidthButtonTogglesTheWideStateWithThePrintAreaGroup) {
    PageFixture p;
    p.open([&] {
        // In the narrow state a user cannot reach CmdAuto, which is why tests that click it press
        // CmdMore first. At 20 twips to the point, 3900 and 5745 twips are 195 and 287.25 points.
        EXPECT_FALSE(p.form().commandButton("CmdAuto").unreachableReason().empty());
        p.button("CmdMore").userClick();
        EXPECT_DOUBLE_EQ(p.form().widthTwips(), 5745);
        EXPECT_EQ(p.button("CmdMore").Caption(), "<<");
        EXPECT_EQ(p.form().commandButton("CmdAuto").unreachableReason(), "");
        p.button("CmdMore").userClick();
        EXPECT_DOUBLE_EQ(p.form().widthTwips(), 3900);
        EXPECT_EQ(p.button("CmdMore").Caption(), ">>");
    });
}

TEST(PrintSetupForm, TheBlankBoxesTakeOnlyShortLengths) {
    struct Case {
        std::string input;
        bool paste;
        std::string left;
    };
    const Case cases[] = {
        {"1234", false, "123"}, {"12.345", false, "12.34"}, {"12a34", true, "12"},
        {"1.2.3", false, "1.2."}, {"-0.5", false, "0.5"},   {"0.5厘米", false, "0.5"},
    };
    PageFixture p;
    p.open([&] {
        for (const char* name : {"TextBox6", "TextBox8"})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(name) + " " + c.input);
                // The box still holds the result of the case before, so it is emptied to let each
                // input start alone.
                p.box(name).userSet("");
                if (c.paste) p.box(name).userPaste(c.input);
                else p.box(name).userType(c.input);
                EXPECT_EQ(p.box(name).Text(), c.left);
            }
    });
}

// Rows of 13.5 points are 0.48762 cm, columns 48 points.
const std::vector<FieldSpec> kFields = {
    {.name = "付款人全称_fkrmc_1", .left = 100, .top = 40, .width = 80, .height = 20},
    {.name = "年_Xnian_1", .left = 120, .top = 45, .width = 20, .height = 15},
    {.name = "用途_list_1", .left = 0, .top = 0, .width = 900, .height = 900, .visible = false},
};

TEST(PrintSetupForm, TheAutomaticPrintAreaTakesInTheVisibleFields) {
    // Top 40 points are 1.44 cm: row 3 passes it. Left 100 points: column C. Bottom 60 points,
    // 2.17 cm: row 5. Right 180 points: column D. The hidden field does not count.
    PageFixture p(kFields);
    p.open([&] {
        p.button("CmdMore").userClick();
        p.form().commandButton("CmdAuto").userClick();
    });
    // The running sums show the cells: three rows make 40.5 points, past the top at 40, and five
    // make 67.5, past the bottom at 60. Two columns make 96, short of the left edge at 100, and
    // four make 192, past the right edge at 180.
    EXPECT_EQ(p.page().PrintArea(), "$C$3:$D$5");
    // With no print area set beforehand there is nothing to replace, so the form asks no question.
    EXPECT_TRUE(p.f.user.msgBoxes().empty());
}

TEST(PrintSetupForm, AnExistingPrintAreaIsReplacedOnlyOnYes) {
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        // Each answer gets its own fixture, because Yes changes the print area that the question
        // is about.
        PageFixture p(kFields);
        p.page().setPrintArea("$A$1:$K$30");
        // The answer has to be in place before the form opens, since the question comes up during
        // the CmdAuto click.
        p.f.user.answerMsgBox(answer);
        p.open([&] {
            p.button("CmdMore").userClick();
            p.form().commandButton("CmdAuto").userClick();
        });
        EXPECT_EQ(p.page().PrintArea(), answer == MsgResult::Yes ? "$C$3:$D$5" : "$A$1:$K$30");
        ASSERT_EQ(p.f.user.msgBoxes().size(), 1u);
        const auto& question = p.f.user.msgBoxes()[0];
        EXPECT_EQ(question.prompt, "清空当前打印区域【$A$1:$K$30】后根据当前工作表控件自动设置打印区域，确定继续？");
        EXPECT_EQ(question.buttons, vb::mb::YesNo + vb::mb::Question);
        EXPECT_EQ(question.title, "自动设置打印区域");
    }
}

// Each search adds up row heights or column widths until the sum is strictly greater than the
// edge. For a left edge of 96, two columns reach just 96 and the third, at 144, stops it: column
// C. A search that runs out gives the first row or column. A left edge of 1354 lies past 28 × 48 =
// 1344 and so gives A, while the right edge of 1364 is still found in column 29, AC, which ends at
// 1392.
TEST(PrintSetupForm, TheAutomaticSearchesCompareStrictlyAndFallBackToTheFirstRowOrColumn) {
    struct Case {
        const char* what;
        std::vector<FieldSpec> fields;
        const char* area;
    };
    const Case cases[] = {
        {"no visible field", {{.name = "年_Xnian_1", .visible = false}}, "$A$1"},
        // Columns A and B are 96 points: a field starting or ending there lies in column C.
        {"a total equal to the edge does not stop",
         {{.name = "年_Xnian_1", .left = 96, .top = 40, .width = 0, .height = 20}},
         "$C$3:$C$5"},
        {"a field right of column 28 starts the area in column A",
         {{.name = "年_Xnian_1", .left = 28 * 48 + 10, .top = 40, .width = 10, .height = 20}},
         "$A$3:$AC$5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageFixture p(c.fields);
        p.open([&] {
            p.button("CmdMore").userClick();
            p.form().commandButton("CmdAuto").userClick();
        });
        EXPECT_EQ(p.page().PrintArea(), c.area);
    }
}

TEST(PrintSetupForm, BelowRow30OnlyTheMarginSettingFindsTheBottomRow) {
    // Top 450 points are 16.25 cm, in row 34, beyond the 28 rows the top search looks at: the
    // area starts in row 1. The bottom of 470 points, 16.98 cm, lies in row 35, beyond the 30
    // rows the form's own button looks at.
    const std::vector<FieldSpec> low = {{.name = "年_Xnian_1", .left = 100, .top = 450, .width = 80, .height = 20}};
    PageFixture p(low, vb::Variant(0), vb::Variant(0));
    p.open([&] {
        p.button("CmdMore").userClick();
        p.form().commandButton("CmdAuto").userClick();
        // Both row searches run out here: 28 rows reach 378 points and 30 reach 405, so top and
        // bottom each fall back to row 1.
        EXPECT_EQ(p.page().PrintArea(), "$C$1:$D$1");
        // CmdUpdate keeps a print area that is already set, so it is cleared here to make the
        // button work one out. That search goes on past row 30: 34 rows make 459 points and 35
        // make 472.5, past the bottom at 470.
        p.page().setPrintArea("");
        p.button("CmdUpdate").userClick();
        EXPECT_EQ(p.page().PrintArea(), "$C$1:$D$35");
    });
    EXPECT_EQ(p.f.user.msgBoxPrompts().back(), kDone);
}

TEST(PrintSetupForm, SetsTheMarginsFromTheTypedBlanksAndStoresThem) {
    // Rows 1 to 3 of 20 points above the print area are 2.17 cm, 0.5 less is 1.67 cm, 46.23
    // points; columns A and B are 96 points, 3.47 cm, 3 less is 0.47 cm, 13.01 points.
    PageFixture p({}, vb::Variant(0.9), vb::Variant(0.9));
    for (int r = 1; r <= 3; ++r) p.sheet().setRowHeight(r, 20);
    p.page().setPrintArea("$C$4:$K$30");
    p.open([&] {
        p.typeBlanks("0.5", "3");
        p.button("CmdUpdate").userClick();
        EXPECT_EQ(p.box("TextBox7").Text(), "1.67");
        EXPECT_EQ(p.box("TextBox9").Text(), "0.47");
    });
    // The offset is rounded to two decimals before the blank is taken off, and the rest becomes
    // points at 27.682 per centimetre. For the left margin 0.47 gives 13.01; the unrounded 0.4675
    // would give 12.94.
    EXPECT_DOUBLE_EQ(p.page().TopMargin(), 46.23);
    EXPECT_DOUBLE_EQ(p.page().LeftMargin(), 13.01);
    EXPECT_EQ(p.page().PrintArea(), "$C$4:$K$30");
    // A setting that runs to its end writes the typed blanks over the 0.9 stored in both cells.
    EXPECT_EQ(p.param().Range("F3")->Value().toString(), "0.5");
    EXPECT_EQ(p.param().Range("F4")->Value().toString(), "3");
    EXPECT_EQ(p.prompts(), std::vector<std::string>{kDone});
    EXPECT_EQ(p.f.user.lastMsgBox().title, "打印页边距设置");
    EXPECT_EQ(p.f.user.lastMsgBox().buttons, vb::mb::OKOnly);
}

TEST(PrintSetupForm, ABlankLargerThanTheOffsetGivesMarginZeroAndAWarning) {
    // Rows 1 and 2 of 15.92 points are 1.15 cm; a blank of 1.5 lies 0.35 cm lower. The print
    // area starts in column A, so any left blank above 0 is too large as well.
    PageFixture p;
    p.sheet().setRowHeight(1, 15.92);
    p.sheet().setRowHeight(2, 15.92);
    p.page().setPrintArea("$A$3:$K$30");
    p.open([&] {
        p.typeBlanks("1.5", "0.2");
        p.button("CmdUpdate").userClick();
        EXPECT_EQ(p.box("TextBox7").Text(), "0.00");
        EXPECT_EQ(p.box("TextBox9").Text(), "0.00");
    });
    // A margin does not go below 0. At the top 1.15 less 1.5 is -0.35, so the margin becomes 0 and
    // the missing 0.35 is the amount named in the warning.
    EXPECT_DOUBLE_EQ(p.page().TopMargin(), 0);
    EXPECT_DOUBLE_EQ(p.page().LeftMargin(), 0);
    // The order matters: top warning, left warning, then the closing message. A blank that is too
    // large does not stop the setting, and it is stored as typed, 1.5, not cut down to what fits.
    EXPECT_EQ(p.prompts(),
              (std::vector<std::string>{
                  "顶部留白区域过大，打印出的栏位将对应凭证整体偏下【0.35】厘米，建议将打印区域顶部下移或调整栏位",
                  "左侧留白区域过大，打印出的栏位将对应凭证整体偏右【0.20】厘米，建议将打印区域左侧右移或调整栏位",
                  kDone}));
    EXPECT_EQ(p.f.user.msgBoxes()[0].title, "警告");
    EXPECT_EQ(p.f.user.msgBoxes()[0].buttons, vb::mb::OKOnly);
    EXPECT_EQ(p.param().Range("F3")->Value().toString(), "1.5");
}

TEST(PrintSetupForm, AMissingOrUnreadableBlankStopsTheSettingAtItsEdge) {
    struct Case {
        const char* top;
        const char* left;
        std::string message;
        double topMargin;  ///< what the top margin is afterwards
    };
    const Case cases[] = {
        {"", "0.5", "请填写上方边距留白区域大小！", 72},
        {".", "0.5", "请填写上方边距留白区域大小！", 72},
        // Three rows of 13.5 points are 1.46 cm; 0.5 less is 0.96 cm, 26.57 points.
        {"0.5", "", "请填写左侧边距留白区域大小！", 26.57},
        {"0.5", "1..", "请填写左侧边距留白区域大小！", 26.57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.top) + " / " + c.left);
        PageFixture p({}, vb::Variant("0.7"), vb::Variant("0.8"));
        p.page().setPrintArea("$A$4:$K$30");
        p.open([&] {
            p.typeBlanks(c.top, c.left);
            p.form().CmdUpdate_Click();  // the button itself waits for both boxes
        });
        EXPECT_EQ(p.prompts(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(p.f.user.lastMsgBox().title, "提示");
        // The top edge is finished before the left one is looked at. A refused top blank leaves
        // the top margin at 72, but a refused left blank comes after the top margin has already
        // changed to 26.57. Storing comes after both edges, so F3 and F4 keep 0.7 and 0.8 in all
        // four cases and the closing message does not appear.
        EXPECT_DOUBLE_EQ(p.page().TopMargin(), c.topMargin);
        EXPECT_DOUBLE_EQ(p.page().LeftMargin(), 54);
        EXPECT_EQ(p.param().Range("F3")->Value().toString(), "0.7");
        EXPECT_EQ(p.param().Range("F4")->Value().toString(), "0.8");
    }
}

TEST(PrintSetupForm, TheMeasurementPagePrintsTheParameterSheetWithMarginsZeroOnOK) {
    for (MsgResult answer : {MsgResult::Cancel, MsgResult::OK}) {
        PageFixture p;
        p.f.user.answerMsgBox(answer);
        p.open([&] {
            p.button("CommandButton1").userClick();
            // The form stays open after either answer; printing the page does not end the print
            // setup.
            EXPECT_TRUE(p.form().Visible());
        });
        const bool printed = answer == MsgResult::OK;
        // On Cancel the parameter sheet keeps its margins of 72 and 54 points, so they are changed
        // after the answer and not before the question.
        EXPECT_DOUBLE_EQ(p.param().PageSetup().TopMargin(), printed ? 0 : 72);
        EXPECT_DOUBLE_EQ(p.param().PageSetup().LeftMargin(), printed ? 0 : 54);
        const auto& notes = p.f.user.notes();
        // The printout shows up as a note in the fixture, so counting this exact text tells
        // whether the sheet was sent. The empty printDialogs() confirms that it goes out directly,
        // as the prompt announces.
        EXPECT_EQ(std::count(notes.begin(), notes.end(), "printed sheet 参数管理 (no printer installed)"), printed ? 1 : 0);
        EXPECT_TRUE(p.f.user.printDialogs().empty());
        ASSERT_EQ(p.f.user.msgBoxes().size(), 1u);
        EXPECT_EQ(p.f.user.msgBoxes()[0].prompt,
                  "打印测量页，根据打印内容的提示，用直尺测量留白大小。\r\n准备好打印纸，确定后将直接输出！");
        EXPECT_EQ(p.f.user.msgBoxes()[0].buttons, vb::mb::OKCancel + vb::mb::Question);
        EXPECT_EQ(p.f.user.msgBoxes()[0].title, "测量留白区域大小");
    }
}

TEST(PrintSetupForm, TheManualButtonExplainsHowToSetThePrintArea) {
    PageFixture p;
    p.open([&] {
        p.button("CmdMore").userClick();
        p.form().commandButton("CmdManual").userClick();
    });
    ASSERT_EQ(p.f.user.msgBoxes().size(), 1u);
    // The text is compared character by character, including the \r\n between the steps and the
    // half-width comma in step 3, where the other steps use full-width ones.
    EXPECT_EQ(p.f.user.msgBoxes()[0].prompt,
              "1.退出当前对话框。\r\n2.进入“视图”工具区，选择“分页预览”，根据所需打印的栏位区域选择单元格。\r\n"
              "3.进入“页面布局”工具区,选择“打印区域”，设置打印区域。");
    EXPECT_EQ(p.f.user.msgBoxes()[0].buttons, vb::mb::OKOnly);
    EXPECT_EQ(p.f.user.msgBoxes()[0].title, "");
}

TEST(PrintSetupForm, ClosingShowsEveryPictureAndTheNormalViewAndKeepsTheHost) {
    PageFixture p;
    // This picture is hidden before the form opens. Closing does not restore what it found but
    // shows all pictures, so this one ends up visible as well.
    auto hiddenBefore = p.sheet().Shapes().AddPicture(forms::artwork::solid(20, 20, 0x808080), 30, 0);
    hiddenBefore->setVisible(false);
    p.open([&] {
        p.button("CmdMore").userClick();
        // CmdUpdate is not pressed after typing the 9, so nothing reaches F3 and the second
        // opening finds it still empty.
        p.box("TextBox6").userType("9");
    });
    EXPECT_TRUE(p.picture->Visible());
    EXPECT_TRUE(hiddenBefore->Visible());
    EXPECT_EQ(p.window().View(), host::WindowView::Normal);
    EXPECT_DOUBLE_EQ(p.window().Zoom(), 100);
    // The host reference outlives this form, whereas closing the precise-placement form leaves
    // xlApp() null.
    EXPECT_NE(QXRShare::xlApp(), nullptr);
    EXPECT_FALSE(p.f.library.forms().isLoaded<frmPagesetup>());
    // A new opening starts narrow, with the stored blank rather than what was typed.
    p.open([&] {
        EXPECT_DOUBLE_EQ(p.form().widthTwips(), 3900);
        EXPECT_EQ(p.box("TextBox6").Text(), "");
    });
}

TEST(PrintSetupForm, IsTheFormTheDesignersPrintSetupCommandOpens) {
    PageFixture p;
    const designer::FormReference& reference = designer::toolbarForm(designer::ToolbarForm::PageSetup);
    ASSERT_TRUE(reference);
    // Comparing addresses proves that the command leads to the very instance core::form gives, not
    // to a second form of the same class.
    EXPECT_EQ(&reference(), &p.form());
}

} // namespace
