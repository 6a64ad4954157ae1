/*
 * Tests a combo box in its two styles: a drop-down list, which accepts values from its list alone,
 * and a drop-down combo, which takes free text. Both keep ListIndex in step with the text, and the
 * form's log shows which events a change raised.
 */
#include "platform/forms/combo_box.h"

#include <gtest/gtest.h>

#include "platform/forms/form_set.h"
#include "platform/forms/sample_forms.h"
#include "platform/forms/user_action_refused.h"
#include "platform/vb/variant.h"
#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

using Log = std::vector<std::string>;

class ComboBoxTest : public ::testing::Test {
protected:
    ComboBoxTest() : scope(user) {
        form().Show(forms::ShowMode::Modeless);
        // With the empty text first, the index of "1", "2" and "3" equals the number itself.
        for (const char* t : {"", "1", "2", "3"}) counts().AddItem(t);
        form().log.clear();
    }
    sample::frmLists& form() { return forms.get<sample::frmLists>(); }
    forms::ComboBox& counts() { return form().comboBox("ComboBox1"); }

    qxtest::TestUser user;
    vb::UserScope scope;
    forms::FormSet forms;
};

TEST_F(ComboBoxTest, ADropDownListTakesOnlyAValueOfItsList) {
    EXPECT_EQ(counts().Value().toString(), "");
    // A number is matched by its text, so the integer 2 selects the entry "2".
    counts().setValue(vb::Variant(int16_t{2}));
    EXPECT_EQ(counts().Text(), "2");
    EXPECT_EQ(counts().ListIndex(), 2);
    EXPECT_VB_ERROR(counts().setValue(vb::Variant("7")), 380);
    EXPECT_VB_ERROR(counts().setText("seven"), 380);
    // The two refused assignments left the earlier choice in place.
    EXPECT_EQ(counts().Text(), "2");
    counts().setValue(vb::Variant(""));
    EXPECT_EQ(counts().ListIndex(), 0);
}

TEST_F(ComboBoxTest, PickingRaisesChangeAndClickOnlyWhenTheValueChanges) {
    counts().userPick("1");
    // Same value as the pick before, so it adds nothing to the log.
    counts().setValue(vb::Variant("1"));
    EXPECT_EQ(form().log, (Log{"ComboBox1_Change 1", "ComboBox1_Click"}));
    // A person's impossible action throws UserActionRefused, unlike the VB error 380 that code
    // gets.
    EXPECT_THROW(counts().userPick("7"), forms::UserActionRefused);
    EXPECT_THROW(counts().userType("1"), forms::UserActionRefused);
}

TEST_F(ComboBoxTest, ADropDownComboTakesAnyText) {
    counts().setStyle(forms::fmStyleDropDownCombo);
    counts().setText("anything");
    // Text that is not in the list gives -1; "3" is, and gives its position.
    EXPECT_EQ(counts().ListIndex(), -1);
    counts().setText("3");
    EXPECT_EQ(counts().ListIndex(), 3);
}

} // namespace
