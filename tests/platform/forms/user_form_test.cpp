/*
 * Checks how a form turns its design into geometry, controls and bound handlers, and which of its
 * controls a person can act on. The fixture leaves the form unshown, and a test that needs it on
 * screen calls Show itself. Failures come in three kinds: a wrong call from code raises a numbered
 * runtime error, an act that a person could not do throws UserActionRefused, and a wrong handler
 * table throws std::logic_error while the form is being constructed.
 */
#include "platform/forms/user_form.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/forms/control_kind.h"
#include "platform/forms/form_set.h"
#include "platform/forms/sample_forms.h"
#include "platform/forms/user_action_refused.h"
#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

class UserFormTest : public ::testing::Test {
protected:
    UserFormTest() : scope(user) { forms.setOwner(state); }
    sample::frmSample& form() { return forms.get<sample::frmSample>(); }

    qxtest::TestUser user;
    vb::UserScope scope;
    sample::State state;
    forms::FormSet forms;
};

TEST_F(UserFormTest, GeometryIsKeptInPointsWithTwipsAccessors) {
    forms::UserForm& f = form();
    EXPECT_DOUBLE_EQ(f.InsideWidth(), 200);
    EXPECT_DOUBLE_EQ(f.Width(), 203);
    EXPECT_DOUBLE_EQ(f.Height(), 168.75);
    EXPECT_DOUBLE_EQ(f.heightTwips(), 3375);
    // A point is 20 twips, so 8325 twips are 416.25 points. The inside is 18.75 points less than
    // the height, which gives 397.5.
    f.setHeightTwips(8325);
    EXPECT_DOUBLE_EQ(f.Height(), 416.25);
    EXPECT_DOUBLE_EQ(f.InsideHeight(), 397.5);
    f.setLeftTwips(1600);
    EXPECT_DOUBLE_EQ(f.Left(), 80);
    f.setTop(12.5);
    EXPECT_DOUBLE_EQ(f.topTwips(), 250);
    // The edges take 3 points of the width (203 against 200 inside), more than the whole width set
    // here. The inside width stops at 0 instead of going negative.
    f.setWidth(1);
    EXPECT_DOUBLE_EQ(f.InsideWidth(), 0);
}

TEST_F(UserFormTest, ControlsTakeTheirDesignValuesAndTheFormsFontWhenTheyHaveNone) {
    sample::frmSample& f = form();
    EXPECT_EQ(f.Caption(), "示例");
    EXPECT_EQ(f.textBox("TextBox1").Font().size, 9);
    EXPECT_EQ(f.commandButton("CmdOk").Font().size, 10.5);
    EXPECT_EQ(f.commandButton("CmdOk").Caption(), "确定");
    EXPECT_EQ(f.textBox("TextBox1").BackColor(), forms::kColorWindow);
    EXPECT_EQ(f.label("ATX_hold").ForeColor(), 0x8000000Fu);
    EXPECT_EQ(f.textBox("TextBox1").SpecialEffect(), 2);
    // A control inside a frame is still reached by name through the form, but its container is the
    // frame. The form's own list counts such controls too, which is why it matches the size of the
    // design's list.
    EXPECT_EQ(f.optionButton("OptD").container(), &f.frame("Frame1"));
    EXPECT_EQ(f.frame("Frame1").Controls().size(), 2u);
    EXPECT_EQ(f.controls().size(), sample::sampleDesign().controls.size());
}

TEST_F(UserFormTest, ControlsAreFoundByNameIgnoringCaseAndTypedAccessChecksTheKind) {
    sample::frmSample& f = form();
    EXPECT_EQ(&f.Controls("cmdok"), &f.commandButton("CmdOk"));
    // The control exists but is no label, so typed access fails with a type mismatch. A name that
    // is not there raises a different error through Controls, while findControl answers with null.
    EXPECT_VB_ERROR(f.label("CmdOk"), 13);
    EXPECT_VB_ERROR(f.Controls("NoSuch"), -2147024809);
    EXPECT_EQ(f.findControl("NoSuch"), nullptr);
}

TEST_F(UserFormTest, APersonCannotReachWhatIsHiddenDisabledOrOutsideTheForm) {
    sample::frmSample& f = form();
    // Needs the form unshown, so it has to come before Show.
    EXPECT_THROW(f.commandButton("CmdOk").userClick(), forms::UserActionRefused);  // not shown yet
    f.Show(forms::ShowMode::Modeless);
    EXPECT_NO_THROW(f.commandButton("CmdOk").userClick());
    EXPECT_THROW(f.commandButton("CmdOff").userClick(), forms::UserActionRefused);
    EXPECT_THROW(f.label("ATX_hold").userClick(), forms::UserActionRefused);  // parked beyond the edge
    f.frame("Frame1").setVisible(false);
    // Only the frame was hidden. The option button's own visibility is untouched, yet it can't be
    // reached through a hidden container.
    EXPECT_THROW(f.optionButton("OptD").userClick(), forms::UserActionRefused);
    f.frame("Frame1").setVisible(true);
    // A form made shorter hides what lies below its new edge, as the collapsed designer does.
    f.setHeight(60);
    EXPECT_THROW(f.optionButton("OptD").userClick(), forms::UserActionRefused);
    f.setHeight(200);
    EXPECT_NO_THROW(f.optionButton("OptD").userClick());
    try {
        // That this throws is checked further up; the point here is the message, which names the
        // form, the control, the act and the reason.
        f.commandButton("CmdOff").userClick();
    } catch (const forms::UserActionRefused& e) {
        EXPECT_EQ(std::string(e.what()), "frmSample.CmdOff: cannot click: it is disabled");
    }
}

TEST_F(UserFormTest, SetFocusRefusesAHiddenOrDisabledControl) {
    sample::frmSample& f = form();
    // The form has not been shown, yet code may already give a control the focus; a disabled
    // control is refused all the same.
    f.textBox("TextBox1").SetFocus();
    EXPECT_TRUE(f.textBox("TextBox1").hasFocus());
    EXPECT_VB_ERROR(f.commandButton("CmdOff").SetFocus(), 2110);
}

// A form whose handler table is wired wrongly, one mistake per variant.
class frmMiswired : public forms::UserForm {
public:
    enum class Mistake { UnknownControl, UnknownEvent, Twice };
    // The base class builds the controls from the design first, so the table can be checked
    // against them. When bindEvents throws, construction fails and no form comes into being.
    explicit frmMiswired(Mistake m) : UserForm(sample::innerDesign()) {
        switch (m) {
        case Mistake::UnknownControl: bindEvents<frmMiswired>({{"CmdGone", "Click", &frmMiswired::handler}}); break;
        case Mistake::UnknownEvent: bindEvents<frmMiswired>({{"CmdGo", "Change", &frmMiswired::handler}}); break;
        case Mistake::Twice:
            // The two entries differ only in case. Names are matched without regard to case, so
            // they count as the same handler bound twice.
            bindEvents<frmMiswired>({{"CmdGo", "Click", &frmMiswired::handler}, {"cmdgo", "click", &frmMiswired::handler}});
            break;
        }
    }
    // Does nothing, as it is there only to give the tables a member function to point to.
    void handler() {}
};

TEST(UserFormBinding, AHandlerTableNamingWhatTheFormLacksIsAWiringMistake) {
    for (auto m : {frmMiswired::Mistake::UnknownControl, frmMiswired::Mistake::UnknownEvent, frmMiswired::Mistake::Twice})
        EXPECT_THROW(frmMiswired{m}, std::logic_error);
}

TEST(UserFormBinding, HandlersBindIgnoringCaseAsTheRuntimeDoes) {
    sample::frmInner inner;
    EXPECT_TRUE(inner.handles("cmdgo", "CLICK"));
    // Asking about an event that has no handler gives false, unlike binding to an unknown one,
    // which throws.
    EXPECT_FALSE(inner.handles("CmdGo", "DblClick"));
}

} // namespace
