/*
 * Checks how option buttons of frmSample exclude each other within a group, and which events a
 * choice raises. Groups come from a shared group name or, without a name, from the frame that
 * holds the buttons.
 */
#include "platform/forms/option_button.h"

#include <gtest/gtest.h>

#include "platform/forms/form_set.h"
#include "platform/forms/sample_forms.h"
#include "platform/forms/user_action_refused.h"
#include "support/test_user.h"

namespace {

using Log = std::vector<std::string>;

// The owner is set before the form is shown, because the form's handlers write into that State
// from Initialize on. State is declared before the form set and so outlives it.
class OptionButtonTest : public ::testing::Test {
protected:
    OptionButtonTest() : scope(user) {
        forms.setOwner(state);
        form().Show(forms::ShowMode::Modeless);
        state.log.clear();
    }
    sample::frmSample& form() { return forms.get<sample::frmSample>(); }
    bool on(const char* name) { return form().optionButton(name).Value(); }

    qxtest::TestUser user;
    vb::UserScope scope;
    sample::State state;
    forms::FormSet forms;
};

TEST_F(OptionButtonTest, ChoosingOneUnchoosesTheOthersOfItsGroupOnly) {
    struct Case {
        const char* choose;
        std::vector<const char*> alsoOn;  // chosen before and still chosen after
        const char* unchosen;             // chosen before, its group's other
    };
    const std::vector<Case> cases{
        {"OptB", {"OptC", "OptD"}, "OptA"},  // named group "mode"
        {"OptE", {"OptA", "OptC"}, "OptD"},  // no name: the frame's buttons
    };
    for (const Case& c : cases) {
        form().optionButton("OptA").setValue(true);
        form().optionButton("OptC").setValue(true);
        form().optionButton("OptD").setValue(true);
        // Turned on last, so the button that must go off is known to be on before the choice.
        form().optionButton(c.unchosen).setValue(true);
        form().optionButton(c.choose).setValue(true);
        EXPECT_TRUE(on(c.choose)) << c.choose;
        EXPECT_FALSE(on(c.unchosen)) << c.choose;
        for (const char* other : c.alsoOn) EXPECT_TRUE(on(other)) << c.choose << " took " << other;
    }
}

TEST_F(OptionButtonTest, ButtonsWithoutAGroupNameOnTheFormAreNotGroupedWithNamedOnes) {
    form().optionButton("OptA").setValue(true);
    form().optionButton("OptC").setValue(true);
    EXPECT_TRUE(on("OptA"));
    // OptC has no group name and sits directly on the form, so its group is empty.
    EXPECT_EQ(form().optionButton("OptC").group().size(), 0u);
}

TEST_F(OptionButtonTest, TheUnchosenButtonRaisesChangeAndTheChosenOneClick) {
    form().optionButton("OptB").setValue(true);
    state.log.clear();
    form().optionButton("OptA").userClick();
    EXPECT_EQ(state.log, (Log{"OptB_Change off", "OptA_Click"}));
    // Clicking the button that is already chosen changes nothing, so the log stays as it was.
    form().optionButton("OptA").userClick();
    EXPECT_EQ(state.log, (Log{"OptB_Change off", "OptA_Click"}));
}

TEST_F(OptionButtonTest, APersonCannotUnchooseAnOptionDirectly) {
    form().optionButton("OptA").setValue(true);
    // The refusal must also leave the button on, as a group is left by choosing another button.
    EXPECT_THROW(form().optionButton("OptA").userCheck(false), forms::UserActionRefused);
    EXPECT_TRUE(on("OptA"));
}

} // namespace
