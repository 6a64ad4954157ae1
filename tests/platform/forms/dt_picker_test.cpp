/*
 * Tests a date picker set by code, by typed dates and through its drop-down calendar. The form's
 * handlers log the events, so the tests can check their order as well as the resulting date. While
 * the calendar is open it takes over input, and the picker refuses what a person could not do at
 * that moment. The last test covers the parser for written dates by itself.
 */
#include "platform/forms/dt_picker.h"

#include <gtest/gtest.h>

#include "platform/forms/form_set.h"
#include "platform/forms/sample_forms.h"
#include "platform/forms/user_action_refused.h"
#include "platform/vb/date_time.h"
#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

using Log = std::vector<std::string>;

class DTPickerTest : public ::testing::Test {
protected:
    // Cleared after Show, so that the log holds what the test's own actions raise.
    DTPickerTest() : scope(user) {
        form().Show(forms::ShowMode::Modeless);
        form().log.clear();
    }
    sample::frmLists& form() { return forms.get<sample::frmLists>(); }
    forms::DTPicker& picker() { return form().dtPicker("DTPicker1"); }

    qxtest::TestUser user;
    vb::UserScope scope;
    forms::FormSet forms;
};

TEST_F(DTPickerTest, StartsOnTodaysDate) { EXPECT_EQ(picker().Value(), vb::Today()); }

// Two refusals follow the valid date: a day February does not have, and text that is no date.
TEST_F(DTPickerTest, SettingADateWithTheKeysRaisesChangeOnly) {
    picker().userSet("2025-03-09");
    EXPECT_EQ(picker().Year(), 2025);
    EXPECT_EQ(picker().Month(), 3);
    EXPECT_EQ(picker().Day(), 9);
    EXPECT_EQ(form().log, Log{"DTPicker1_Change"});
    EXPECT_THROW(picker().userSet("2026-02-30"), forms::UserActionRefused);
    EXPECT_THROW(picker().userSet("tomorrow"), forms::UserActionRefused);
}

TEST_F(DTPickerTest, TheDropDownCalendarClosesWithCloseUpWhetherOrNotADateWasPicked) {
    // One call opens the calendar, picks and closes: DropDown, Change, CloseUp. The next one
    // passes no date, so Change is missing, yet CloseUp still comes.
    picker().userDropDown(vb::DateSerial(2024, 5, 6));
    picker().userDropDown();
    EXPECT_EQ(form().log, (Log{"DTPicker1_DropDown", "DTPicker1_Change", "DTPicker1_CloseUp", "DTPicker1_DropDown",
                               "DTPicker1_CloseUp"}));
    EXPECT_EQ(picker().Value(), vb::DateSerial(2024, 5, 6));
}

// A person opens the calendar, then clicks a day (which closes it) or closes it without one.
TEST_F(DTPickerTest, TheOpenCalendarTakesOneDayOrClosesWithout) {
    picker().userOpenDropDown();
    EXPECT_TRUE(picker().droppedDown());
    // With the calendar open it cannot be opened again, and typed dates and keys do not reach the
    // picker.
    EXPECT_THROW(picker().userOpenDropDown(), forms::UserActionRefused);
    EXPECT_THROW(picker().userSet("2024-05-07"), forms::UserActionRefused) << "the calendar has the keys";
    EXPECT_THROW(picker().userKeyDown(13), forms::UserActionRefused);
    EXPECT_THROW(picker().userPick("2024-02-30"), forms::UserActionRefused);
    EXPECT_TRUE(picker().droppedDown()) << "a refused pick leaves it open";
    // Picking a day also closes the calendar, so no separate close follows.
    picker().userPick("2024-05-06");
    EXPECT_FALSE(picker().droppedDown());
    picker().userOpenDropDown();
    picker().userCloseDropDown();
    // The refused actions in between left no trace here: one DropDown and one CloseUp for each
    // opening, with a single Change.
    EXPECT_EQ(form().log, (Log{"DTPicker1_DropDown", "DTPicker1_Change", "DTPicker1_CloseUp", "DTPicker1_DropDown",
                               "DTPicker1_CloseUp"}));
    EXPECT_EQ(picker().Value(), vb::DateSerial(2024, 5, 6));
    // Closing and picking both need an open calendar, and it is closed by now.
    EXPECT_THROW(picker().userCloseDropDown(), forms::UserActionRefused);
    EXPECT_THROW(picker().userPick("2024-05-08"), forms::UserActionRefused);
}

TEST_F(DTPickerTest, KeysReachTheKeyDownHandler) {
    // The returned value is the key code after the handler has run, here unchanged.
    EXPECT_EQ(picker().userKeyDown(13), 13);
    EXPECT_EQ(form().log, Log{"DTPicker1_KeyDown 13"});
}

TEST_F(DTPickerTest, DatesOutsideItsRangeAreRefused) {
    // 1500 is a valid year for DateSerial, so it is the picker that refuses it.
    EXPECT_VB_ERROR(picker().setValue(vb::DateSerial(1500, 1, 1)), 380);
}

TEST(ParseIsoDate, ReadsTheTwoWrittenForms) {
    EXPECT_EQ(forms::parseIsoDate("2026-12-26"), vb::DateSerial(2026, 12, 26));
    EXPECT_EQ(forms::parseIsoDate("2024/5/6"), vb::DateSerial(2024, 5, 6));
    // The two separators must match; a dash followed by a slash is neither form.
    EXPECT_FALSE(forms::parseIsoDate("2024-5/6"));
    EXPECT_FALSE(forms::parseIsoDate("2024-13-01"));
    // April has 30 days. The date is refused and not carried over to 1 May.
    EXPECT_FALSE(forms::parseIsoDate("2024-04-31"));
    // Text after a complete date also makes it invalid.
    EXPECT_FALSE(forms::parseIsoDate("2024-04-01x"));
}

} // namespace
