/*
 * Drives the field adjustment form through its whole life on a voucher sheet: opening, choosing
 * rows, nudging the fields, widening, and closing. Most tests build an AdjustFixture and act
 * inside adjust(), which returns only after the form has closed; checks inside the lambda see the
 * open form, and checks after it see what remains on the sheet and in the host. The precise
 * placement and dispatch tests queue their own modal handlers, which must be in place before the
 * form is opened. Expected measures follow from the starting values in kThreeFields and the step
 * of the chosen level.
 */
#include <gtest/gtest.h>

#include "layout/adjust_fixture.h"
#include "layout/frm_inputinit.h"
#include "core/qxr_share.h"
#include "designer/toolbar_forms.h"
#include "platform/com/dispatch.h"
#include "platform/host/application.h"
#include "platform/host/field.h"
#include "platform/host/window.h"

namespace {

using qxtest::AdjustFixture;
using qxtest::FieldSpec;

// The order gives the list rows 0, 1 and 2. Two fields show the same text "年" in the list, so
// tests choose rows by index. The last field is only 3 points high, less than the 3.5 point step
// of level 2, which the tests of refused changes rely on.
const std::vector<FieldSpec> kThreeFields = {
    {.name = "年_Xnian_1", .left = 100, .top = 50, .width = 40, .height = 20},
    {.name = "付款人全称_fkrmc_1", .left = 200, .top = 80, .width = 120, .height = 30},
    {.name = "年_Dnian_1", .left = 300, .top = 120, .width = 40, .height = 3},
};

// Copies the list's texts in row order, so that a whole list can be compared at once.
std::vector<std::string> rows(const forms::ListBox& list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
    return out;
}

TEST(AdjustForm, OpensCompactWithTheVisibleFieldsFramedAndLevelTwo) {
    // The hidden field stands between two visible ones, so the list must skip it without losing
    // the field after it.
    AdjustFixture a({kThreeFields[0], {.name = "日_Xri_1", .visible = false}, kThreeFields[1]});
    a.f.host.app->ActiveWindow()->setZoom(75);
    a.adjust([&](frmAdjust& form) {
        EXPECT_DOUBLE_EQ(form.widthTwips(), 5895);
        EXPECT_EQ(form.label("CommandMore").Caption(), "更多");
        const forms::ListBox& list = form.listBox("ListBox1");
        EXPECT_EQ(rows(list), (std::vector<std::string>{"年", "付款人全称"}));
        EXPECT_EQ(list.selectedCount(), 0);
        EXPECT_EQ(form.listBox("ListBox2").ListCount(), 9);
        EXPECT_EQ(form.listBox("ListBox2").Text(), "2");
        EXPECT_EQ(form.label("Label_up").Picture(), form.image("ImageArr_N").Picture());
        // Opening frames the fields that are listed; the hidden one gets no frame.
        EXPECT_EQ(qxtest::field(a.sheet(), "年_Xnian_1").BorderStyle(), host::fmBorderStyleSingle);
        EXPECT_EQ(qxtest::field(a.sheet(), "日_Xri_1").BorderStyle(), host::fmBorderStyleNone);
        // The right-hand column lies outside the compact form.
        EXPECT_FALSE(form.label("CmdHeight").unreachableReason().empty());
    });
    EXPECT_EQ(a.f.user.modalForms(), (std::vector<std::string>{"frmAdjust"}));
    // The window was at 75 before opening, and 100 rather than the old zoom is what remains after
    // closing.
    EXPECT_DOUBLE_EQ(a.f.host.app->ActiveWindow()->Zoom(), 100);
    EXPECT_EQ(a.f.host.app->Caption(), "测试填单");
}

TEST(AdjustForm, ClosingTakesFramesAndBacksAwayFromEveryFieldAndReleasesTheHost) {
    AdjustFixture a({kThreeFields[0], {.name = "日_Xri_1", .visible = false}});
    // Opening does not frame hidden fields, so the test gives this one a frame and an opaque back
    // itself. Closing must clear them all the same: it goes over every field, not just the listed
    // ones.
    host::Field& hidden = qxtest::field(a.sheet(), "日_Xri_1");
    hidden.setBorderStyle(host::fmBorderStyleSingle);
    hidden.setBackStyle(host::fmBackStyleOpaque);
    hidden.setBackColor(0xC0FFFF);
    a.adjust([](frmAdjust&) {});
    for (const char* name : {"年_Xnian_1", "日_Xri_1"}) {
        const host::Field& box = qxtest::field(a.sheet(), name);
        EXPECT_EQ(box.BorderStyle(), host::fmBorderStyleNone) << name;
        EXPECT_EQ(box.BackStyle(), host::fmBackStyleTransparent) << name;
        EXPECT_EQ(box.BackColor(), host::kColorWindowBackground) << name;
    }
    // The shared reference to the host must be gone once the form has closed.
    EXPECT_EQ(QXRShare::xlApp(), nullptr);
}

// Runs each of the 16 commands twice, on a sheet with three fields and on an empty one. Both must
// end in exactly one message box, whether rows exist but none is chosen or there are no rows at
// all.
TEST(AdjustForm, EveryFieldCommandWantsAChosenRow) {
    const char* commands[] = {"Image1",   "Image2",    "Image3",    "Image4",         "CommandButton1", "CommandButton2",
                              "CommandButton3", "CommandButton7", "CommandButton8", "CommandButton9", "CmdHeight",
                              "CmdWidth", "CmdBottom", "CmdSyS",    "CommandUp",      "CommandDown"};
    for (const char* command : commands) {
        for (bool withFields : {true, false}) {
            AdjustFixture a(withFields ? kThreeFields : std::vector<FieldSpec>{});
            a.adjust([&](frmAdjust& form) {
                // CmdHeight and others lie in the right-hand column, which the compact form does
                // not let the user reach.
                AdjustFixture::widen(form);
                form.Controls(command).userClick();
            });
            // Stops the test if no box came up, since the lines below read the last one.
            ASSERT_EQ(a.f.user.msgBoxes().size(), 1u) << command;
            EXPECT_EQ(a.f.user.lastMsgBox().prompt, "请选择栏位名称！");
            EXPECT_EQ(a.f.user.lastMsgBox().title, "提示");
            EXPECT_EQ(a.f.user.lastMsgBox().buttons, 0);
            if (withFields) {
                EXPECT_DOUBLE_EQ(a.shape("年_Xnian_1").Top(), 50) << command;
            }
        }
    }
}

struct NudgeCase {
    // Row of the step list. The steps tested are 0.5 points for "1", 3.5 for "2", 21.5 for "8" and
    // -2.5 for "-", which fits 3 times the row index less 2.5.
    const char* level;
    const char* command;
    double top, left, height, width, font;  // the first field afterwards (from 50, 100, 20, 40, 11)
};

TEST(AdjustForm, NudgesChangeOneMeasureOfEachChosenFieldByTheStep) {
    // Each case differs from the starting values in one column only. For example "8" with Image4
    // moves the top from 50 to 50 + 21.5 = 71.5, and "-" with CommandButton9 takes -2.5 from the
    // font size, 11 + 2.5 = 13.5.
    const NudgeCase cases[] = {
        {"1", "Image1", 49.5, 100, 20, 40, 11},       {"2", "Image1", 46.5, 100, 20, 40, 11},
        {"8", "Image4", 71.5, 100, 20, 40, 11},       {"2", "Image2", 50, 96.5, 20, 40, 11},
        {"2", "Image3", 50, 103.5, 20, 40, 11},       {"2", "CommandButton1", 50, 100, 23.5, 40, 11},
        {"2", "CommandButton2", 50, 100, 20, 43.5, 11}, {"2", "CommandButton3", 50, 100, 20, 40, 14.5},
        {"2", "CommandButton7", 50, 100, 16.5, 40, 11}, {"2", "CommandButton8", 50, 100, 20, 36.5, 11},
        {"2", "CommandButton9", 50, 100, 20, 40, 7.5},
        // "-" is a step of -2.5 points: every command works the other way.
        {"-", "Image1", 52.5, 100, 20, 40, 11},       {"-", "Image2", 50, 102.5, 20, 40, 11},
        {"-", "CommandButton1", 50, 100, 17.5, 40, 11}, {"-", "CommandButton7", 50, 100, 22.5, 40, 11},
        {"-", "CommandButton9", 50, 100, 20, 40, 13.5},
    };
    for (const NudgeCase& c : cases) {
        AdjustFixture a(kThreeFields);
        qxtest::field(a.sheet(), "年_Xnian_1").Font().setSize(11);
        a.adjust([&](frmAdjust& form) {
            AdjustFixture::level(form, c.level);
            // Rows 0 and 2 leave row 1 between them unchosen, so a command that ran over the whole
            // range would show up in the checks of that field.
            AdjustFixture::pick(form, {0, 2});
            form.Controls(c.command).userClick();
            EXPECT_EQ(form.listBox("ListBox1").selectedCount(), 2) << "the selection stays";
        });
        const std::string what = std::string(c.level) + " " + c.command;
        host::Shape& s = a.shape("年_Xnian_1");
        EXPECT_DOUBLE_EQ(s.Top(), c.top) << what;
        EXPECT_DOUBLE_EQ(s.Left(), c.left) << what;
        EXPECT_DOUBLE_EQ(s.Height(), c.height) << what;
        EXPECT_DOUBLE_EQ(s.Width(), c.width) << what;
        EXPECT_DOUBLE_EQ(qxtest::field(a.sheet(), "年_Xnian_1").Font().Size(), c.font) << what;
        // The field of the row that was not chosen stays where it was.
        EXPECT_DOUBLE_EQ(a.shape("付款人全称_fkrmc_1").Top(), 80) << what;
        EXPECT_DOUBLE_EQ(a.shape("付款人全称_fkrmc_1").Height(), 30) << what;
    }
}

// The limit is applied field by field: 20 - 3.5 = 16.5 is carried out, while 3 - 3.5 would be
// below zero, so that field keeps its 3 points. No partial shrinking takes place.
TEST(AdjustForm, AMinusThatWouldLeaveNothingSparesThatFieldOnly) {
    AdjustFixture a(kThreeFields);
    a.adjust([](frmAdjust& form) {
        AdjustFixture::pick(form, {0, 2});  // 20 and 3 points high
        form.label("CommandButton7").userClick();
    });
    EXPECT_DOUBLE_EQ(a.shape("年_Xnian_1").Height(), 16.5);
    EXPECT_DOUBLE_EQ(a.shape("年_Dnian_1").Height(), 3);
}

// A negative step turns the plus commands into shrinking ones, so they need the same limit. Height
// goes from 3 to 0.5 and then stays, because the next step would give -2. The font refuses its
// first step already, although 0.5 was accepted as a height.
TEST(AdjustForm, AtLevelMinusAPlusThatWouldLeaveNothingSparesTheField) {
    AdjustFixture a(kThreeFields);
    qxtest::field(a.sheet(), "年_Dnian_1").Font().setSize(3);
    a.adjust([](frmAdjust& form) {
        AdjustFixture::level(form, "-");
        AdjustFixture::pick(form, {2});
        form.label("CommandButton1").userClick();  // 3 - 2.5 would still do
        form.label("CommandButton1").userClick();  // 0.5 - 2.5 would not
        form.label("CommandButton3").userClick();  // font 3 - 2.5 is below what a font takes
    });
    EXPECT_DOUBLE_EQ(a.shape("年_Dnian_1").Height(), 0.5);
    EXPECT_DOUBLE_EQ(qxtest::field(a.sheet(), "年_Dnian_1").Font().Size(), 3);
}

TEST(AdjustForm, MoreWidensAndNarrowsAndSixThousandTwipsCountsAsNarrow) {
    AdjustFixture a(kThreeFields);
    a.adjust([](frmAdjust& form) {
        AdjustFixture::widen(form);
        EXPECT_DOUBLE_EQ(form.widthTwips(), 8205);
        EXPECT_EQ(form.label("CommandMore").Caption(), "收缩");
        EXPECT_TRUE(form.label("CmdHeight").unreachableReason().empty());
        form.label("CommandMore").userClick();
        EXPECT_DOUBLE_EQ(form.widthTwips(), 5895);
        EXPECT_EQ(form.label("CommandMore").Caption(), "更多");
        // A width between the two regular ones shows which side the limit falls on: 6000 still
        // widens to 8205 instead of narrowing to 5895.
        form.setWidthTwips(6000);
        form.label("CommandMore").userClick();
        EXPECT_DOUBLE_EQ(form.widthTwips(), 8205);
    });
}

TEST(AdjustForm, PrecisePlacementRunsWithThisFormClosedWhichComesBackAfresh) {
    AdjustFixture a(kThreeFields);
    // Starts as true, so the test also fails if the handler of frmInputinit never runs.
    bool framedWhileAway = true;
    // Handlers for the same form are used in the order they were queued: this one serves the first
    // opening, the later one the reopening. The fixture's adjust() would serve only one opening.
    a.f.user.onModal("frmAdjust", [&] {
        frmAdjust& form = core::form<frmAdjust>();
        AdjustFixture::widen(form);
        AdjustFixture::level(form, "5");
        AdjustFixture::pick(form, {1});
        // The last use of the form in this handler, since the command closes it; no userClose is
        // needed.
        form.label("CommandButton10").userClick();
    });
    a.f.user.onModal("frmInputinit", [&] {
        // Read while the other form is open, to prove that the frames went away with the
        // adjustment form and not only at the end.
        framedWhileAway = qxtest::field(a.sheet(), "年_Xnian_1").BorderStyle() == host::fmBorderStyleSingle;
        core::form<frmInputinit>().userClose();
    });
    a.f.user.onModal("frmAdjust", [&] {
        frmAdjust& form = core::form<frmAdjust>();
        // Width, selection and level were all changed before the form went away, so their opening
        // values here show that nothing was carried over. The list is filled again with all three
        // fields.
        EXPECT_DOUBLE_EQ(form.widthTwips(), 5895);
        EXPECT_EQ(form.listBox("ListBox1").selectedCount(), 0);
        EXPECT_EQ(form.listBox("ListBox2").Text(), "2");
        EXPECT_EQ(form.listBox("ListBox1").ListCount(), 3);
        form.userClose();
    });
    QXRVoucher v;
    v.AjstForm_Load();
    EXPECT_FALSE(framedWhileAway);
    EXPECT_EQ(a.f.user.modalForms(), (std::vector<std::string>{"frmAdjust", "frmInputinit", "frmAdjust"}));
    EXPECT_FALSE(a.f.library.forms().isLoaded<frmAdjust>());
}

TEST(AdjustForm, OpensThroughItsDispatchSlot) {
    AdjustFixture a(kThreeFields);
    a.f.user.onModal("frmAdjust", [] { core::form<frmAdjust>().userClose(); });
    QXRVoucher v;
    // A caller that has bound to the number does not look the name up again, so the number itself
    // must stay as it is. The call by number then has to open the same form as the method.
    EXPECT_EQ(com::dispIdOf(v, "AjstForm_Load"), 0x60030000 + 11);
    com::invokeById(v, 0x60030000 + 11, vb::CallKind::Method, {});
    EXPECT_EQ(a.f.user.modalForms(), (std::vector<std::string>{"frmAdjust"}));
}

TEST(AdjustForm, IsTheFormTheDesignersAdjustCommandOpens) {
    AdjustFixture a(kThreeFields);
    const designer::FormReference& reference = designer::toolbarForm(designer::ToolbarForm::Adjust);
    // Checked before the call below, which needs a target to run.
    ASSERT_TRUE(reference);
    // Compares addresses: the designer's command must reach the very form object the library uses,
    // not a second one of the same class.
    EXPECT_EQ(&reference(), &core::form<frmAdjust>());
}

} // namespace
