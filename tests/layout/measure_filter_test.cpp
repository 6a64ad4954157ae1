/*
 * Runs the measure box filter through a form's Change event and checks what text stays in the box.
 * A fresh form is opened for every case and fed by typing or by one paste; its handler passes the
 * box to the filter, and the test then reads the box back.
 */
#include <gtest/gtest.h>

#include "layout/measure_filter.h"
#include "platform/forms/text_box.h"
#include "platform/forms/user_form.h"
#include "support/addin_fixture.h"

namespace {

// A form whose one box runs the filter on every change, as the measure boxes do.
class frmMeasure : public forms::UserForm {
public:
    static const forms::FormDesign& design() {
        static const forms::FormDesign d{
            .name = "frmMeasure",
            .insideWidth = 100,
            .insideHeight = 30,
            .controls = {{.kind = forms::ControlKind::TextBox, .name = "TextBox1", .width = 60, .height = 18}}};
        return d;
    }
    frmMeasure() : UserForm(design()) { bindEvents<frmMeasure>({{"TextBox1", "Change", &frmMeasure::TextBox1_Change}}); }
    void TextBox1_Change() { layout::filterMeasureBox(textBox("TextBox1")); }
};

// Up to three digits stand before the point and two after it: "12.345" ends as "12.34" and a
// pasted "1234567890.5" as "123". In a paste a letter cuts off the rest, so "12a34" gives "12",
// while a space is dropped and "9 9" gives "99".
TEST(MeasureFilter, KeepsDigitsAndPointsWithinTheirPlaces) {
    enum How { Type, Paste };
    struct Case {
        How how;
        const char* input;
        const char* kept;
    } cases[] = {
        {Type, "1234", "123"},      {Type, "12.345", "12.34"}, {Paste, "12a34", "12"},
        {Paste, "1.2.3", "1.2."},   {Type, "-5", "5"},         {Type, "a1b", "1"},
        {Paste, "１２", ""},         {Paste, "1234567890.5", "123"}, {Type, "3.05", "3.05"},
        {Paste, ".", "."},          {Type, "0.5", "0.5"},      {Paste, "9 9", "99"},
    };
    qxtest::AddinFixture f;
    for (const Case& c : cases) {
        frmMeasure form;
        forms::TextBox& box = form.textBox("TextBox1");
        form.Show(forms::ShowMode::Modeless);
        if (c.how == Type) box.userType(c.input);
        else box.userPaste(c.input);
        EXPECT_EQ(box.Text(), c.kept) << c.input;
    }
}

} // namespace
