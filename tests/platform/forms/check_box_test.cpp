/*
 * Checks that a check box raises Click when its tick changes, whether code or a person changes it.
 * The sample form's handler writes to the shared state's log, which the tests compare.
 */
#include "platform/forms/check_box.h"

#include <gtest/gtest.h>

#include "platform/forms/form_set.h"
#include "platform/forms/sample_forms.h"
#include "support/test_user.h"

namespace {

using Log = std::vector<std::string>;

class CheckBoxTest : public ::testing::Test {
protected:
    // Showing the form logs its own events, so the log is cleared to leave just those of the test.
    CheckBoxTest() : scope(user) {
        forms.setOwner(state);
        form().Show(forms::ShowMode::Modeless);
        state.log.clear();
    }
    sample::frmSample& form() { return forms.get<sample::frmSample>(); }
    forms::CheckBox& box() { return form().checkBox("Check1"); }

    qxtest::TestUser user;
    vb::UserScope scope;
    sample::State state;
    forms::FormSet forms;
};

TEST_F(CheckBoxTest, ATickChangedByCodeRaisesClickAsAPersonsDoes) {
    box().setValue(true);
    // The tick is already on, so this raises no event.
    box().setValue(true);
    box().setValue(false);
    EXPECT_EQ(state.log, (Log{"Check1_Click on", "Check1_Click off"}));
}

TEST_F(CheckBoxTest, AClickTogglesAndCheckSetsTheTickAsAsked) {
    box().userClick();
    EXPECT_TRUE(box().Value());
    // Already ticked by the click before, so nothing changes; had it toggled, the next click would
    // end with the tick on.
    box().userCheck(true);
    box().userClick();
    EXPECT_FALSE(box().Value());
    EXPECT_EQ(state.log, (Log{"Check1_Click on", "Check1_Click off"}));
}

} // namespace
