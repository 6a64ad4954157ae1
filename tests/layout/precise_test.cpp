/*
 * Drives the precise-placement form on a voucher sheet and checks the list it builds, how it marks
 * fields and the measures it writes back. A test adds fields to the sheet, then hands place() an
 * action that runs while the modal form waits. place() closes the form afterwards, so checks that
 * follow it see the state that closing leaves. Lengths are points on the sheet and centimetres in
 * the form.
 */
#include <gtest/gtest.h>

#include "core/form_openers.h"
#include "core/qxr_share.h"
#include "layout/frm_inputinit.h"
#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "platform/forms/list_view.h"
#include "platform/forms/text_box.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "support/addin_fixture.h"
#include "support/voucher_builder.h"

namespace {

using qxtest::FieldSpec;

// The sheet's fields and the precise-placement form shown on it; `act` runs while it waits.
struct PreciseFixture {
    explicit PreciseFixture(const std::vector<FieldSpec>& fields) {
        for (const FieldSpec& spec : fields) qxtest::addField(sheet(), spec);
    }
    host::Worksheet& sheet() { return f.host.sheet("电汇凭证"); }
    host::OLEObject& object(const std::string& name) { return *sheet().OLEObjects().Item(name); }
    // The action is registered before Show because a modal Show returns once the form is closed,
    // and the callback is what closes it. GetApp runs ahead of each showing; closing this form
    // leaves xlApp() null.
    void place(const std::function<void(frmInputinit&)>& act) {
        f.user.onModal("frmInputinit", [act] {
            frmInputinit& form = core::form<frmInputinit>();
            act(form);
            form.userClose();
        });
        QXRShare::GetApp(QXRShare::xlApp());
        core::form<frmInputinit>().Show(forms::ShowMode::Modal);
    }
    static forms::ListView& list(frmInputinit& form) { return form.listView("ListView1"); }

    qxtest::AddinFixture f{{"电汇凭证"}};
};

const std::vector<FieldSpec> kFields = {
    {.name = "年_Xnian_1", .left = 100, .top = 50, .width = 40, .height = 20},
    {.name = "付款人全称_fkrmc_1", .left = 27.68, .top = 83.05, .width = 120, .height = 30, .visible = false},
};

TEST(PrecisePlacement, ListsEveryFieldWithItsMeasuresInCentimetres) {
    PreciseFixture p(kFields);
    p.place([](frmInputinit& form) {
        forms::ListView& list = PreciseFixture::list(form);
        ASSERT_EQ(list.ColumnHeaders().Count(), 7);
        // Column 2 has width 0: the full field name is carried in the row without being seen.
        EXPECT_EQ(list.ColumnHeaders().Item(2).Text(), " 栏位全名");
        EXPECT_DOUBLE_EQ(list.ColumnHeaders().Item(2).Width(), 0);
        EXPECT_EQ(list.View(), forms::lvwReport);
        ASSERT_EQ(list.ListItems().Count(), 2);
        // A hidden field is listed too. Its short name is the part before the first underscore,
        // and the measures run top, left, height, width: 83.05, 27.68, 30 and 120 points become
        // 3.00, 1.00, 1.08 and 4.33.
        const forms::ListItem& hidden = list.ListItems().Item(2);
        EXPECT_EQ(hidden.Text(), "2");
        EXPECT_EQ(hidden.SubItems(1), "付款人全称_fkrmc_1");
        EXPECT_EQ(hidden.SubItems(2), "付款人全称");
        EXPECT_EQ(hidden.SubItems(3), "3.00");
        EXPECT_EQ(hidden.SubItems(4), "1.00");
        EXPECT_EQ(hidden.SubItems(5), "1.08");
        EXPECT_EQ(hidden.SubItems(6), "4.33");
    });
}

TEST(PrecisePlacement, ASheetWithoutFieldsGivesTheColumnsAndNoRow) {
    PreciseFixture p({});
    p.place([](frmInputinit& form) {
        EXPECT_EQ(PreciseFixture::list(form).ColumnHeaders().Count(), 7);
        EXPECT_EQ(PreciseFixture::list(form).ListItems().Count(), 0);
        form.commandButton("CommandButton1").userClick();  // nothing chosen: nothing happens
    });
    EXPECT_TRUE(p.f.user.msgBoxes().empty());
}

TEST(PrecisePlacement, ChoosingARowShowsItsFieldAndFillsTheBoxes) {
    PreciseFixture p(kFields);
    p.place([&](frmInputinit& form) {
        PreciseFixture::list(form).userSelectIndex({2});
        EXPECT_EQ(form.label("Label1").Caption(), "2");
        EXPECT_EQ(form.label("Label2").Caption(), "付款人全称");
        EXPECT_EQ(form.label("Label3").Caption(), "付款人全称_fkrmc_1");
        EXPECT_EQ(form.textBox("TextBox2").Text(), "3.00");
        EXPECT_EQ(form.textBox("TextBox5").Text(), "4.33");
        const host::Field& chosen = qxtest::field(p.sheet(), "付款人全称_fkrmc_1");
        const host::Field& other = qxtest::field(p.sheet(), "年_Xnian_1");
        // The chosen field gets an opaque coloured background, although it was added as hidden;
        // the other one gets a border and stays transparent.
        EXPECT_EQ(chosen.BackStyle(), host::fmBackStyleOpaque);
        EXPECT_EQ(chosen.BackColor(), host::kColorActiveCaption);
        EXPECT_EQ(other.BorderStyle(), host::fmBorderStyleSingle);
        EXPECT_EQ(other.BackStyle(), host::fmBackStyleTransparent);
    });
    // Closing must undo the marking on both fields, the coloured one and the one that was merely
    // outlined.
    for (const char* name : {"年_Xnian_1", "付款人全称_fkrmc_1"}) {
        const host::Field& box = qxtest::field(p.sheet(), name);
        EXPECT_EQ(box.BorderStyle(), host::fmBorderStyleNone) << name;
        EXPECT_EQ(box.BackStyle(), host::fmBackStyleTransparent) << name;
        EXPECT_EQ(box.BackColor(), host::kColorWindowBackground) << name;
    }
    EXPECT_EQ(QXRShare::xlApp(), nullptr);
}

TEST(PrecisePlacement, ApplyingPutsTheTypedCentimetresAndLeavesEmptyOrPointlessBoxesAlone) {
    PreciseFixture p(kFields);
    p.place([&](frmInputinit& form) {
        PreciseFixture::list(form).userSelectIndex({1});
        form.textBox("TextBox2").userSet("3");
        form.textBox("TextBox3").userSet("1234");  // the filter keeps "123"
        form.textBox("TextBox4").userSet(".");
        form.textBox("TextBox5").userSet("");
        form.commandButton("CommandButton1").userClick();
        const forms::ListItem& row = PreciseFixture::list(form).ListItems().Item(1);
        // The row takes the text as typed, "3" and not "3.00". The boxes holding "." and nothing
        // leave the listed 0.72 and 1.44 standing.
        EXPECT_EQ(row.SubItems(3), "3");
        EXPECT_EQ(row.SubItems(4), "123");
        EXPECT_EQ(row.SubItems(5), "0.72");
        EXPECT_EQ(row.SubItems(6), "1.44");
    });
    host::OLEObject& o = p.object("年_Xnian_1");
    // Centimetres go back to points at 27.682 each, rounded to two places: 3 gives 83.046, so
    // 83.05, and 123 gives 3404.886, so 3404.89.
    EXPECT_DOUBLE_EQ(o.Top(), 83.05);
    EXPECT_DOUBLE_EQ(o.Left(), 3404.89);
    EXPECT_DOUBLE_EQ(o.Height(), 20);
    EXPECT_DOUBLE_EQ(o.Width(), 40);
    // The next showing builds the list from the sheet again.
    p.place([](frmInputinit& form) { EXPECT_EQ(PreciseFixture::list(form).ListItems().Item(1).SubItems(3), "3.00"); });
}

TEST(PrecisePlacement, ApplyingBeforeAnyRowWasChosenDoesNothing) {
    PreciseFixture p(kFields);
    p.place([](frmInputinit& form) {
        // The box accepts a number, but with no row chosen there is no field to give it to, so
        // both tops stay as they were added.
        form.textBox("TextBox2").userSet("5");
        form.commandButton("CommandButton1").userClick();
    });
    EXPECT_DOUBLE_EQ(p.object("年_Xnian_1").Top(), 50);
    EXPECT_DOUBLE_EQ(p.object("付款人全称_fkrmc_1").Top(), 83.05);
}

} // namespace
