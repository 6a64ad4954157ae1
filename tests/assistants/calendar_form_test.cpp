// The calendar opened from a date field's event code, picked from as a person does, on a voucher
// sheet whose fields run their change procedures.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "assistants/frm_calendar.h"
#include "core/form_openers.h"
#include "platform/forms/dt_picker.h"
#include "platform/vb/date_time.h"
#include "support/addin_fixture.h"
#include "support/voucher_sheet.h"

namespace {

using qxtest::AddinFixture;
using qxtest::VoucherSheet;

// A date field is double-clicked or given Enter, which opens the calendar modally; a callback
// registered beforehand then acts on the picker while the form waits. Once the form is gone, the
// texts of seven date fields are compared in one fixed order. Enter and closing the drop-down
// write the picker's date, a double-click writes today's, and Esc or the close box writes nothing.
// The clock is pinned to 2024-05-06, so today's texts are known.
constexpr int16_t kEnter = 13;
constexpr int16_t kEscape = 27;
constexpr int16_t kSpace = 32;

// Looked up anew at each call, because the form is unloaded after an opening and a kept reference
// would not outlive it.
forms::DTPicker& picker() { return core::form<frmCalendar>().dtPicker("DTPicker1"); }

// Adds the time as a fraction of a day to the whole-day serial: 14:30:05 is 52205 of 86400
// seconds, about 0.604. A clock with a time part shows whether the calendar drops it.
vb::Date at(int32_t y, int32_t m, int32_t d) {
    return vb::Date{vb::DateSerial(y, m, d).serial + vb::TimeSerial(14, 30, 5).serial};
}

/// A voucher sheet with a test user and today's date fixed, for one case.
struct CalendarSheet {
    // Must be declared before the sheet helper, which is built from this fixture's host; members
    // are constructed in declaration order.
    AddinFixture f{{"参数管理", "电汇凭证"}};
    VoucherSheet v{f.host, "电汇凭证"};
    vb::ClockScope today{at(2024, 5, 6)};

    void addDateFields() {
        // Three digit fields, three capital fields and a second copy of the year. dates() reads
        // the same names in the same order, and the expected lists depend on it.
        for (const char* name : {"年_Xnian_1", "月_Xyue_1", "日_Xri_1", "年_Dnian_1", "月_Dyue_1", "日_Dri_1", "年_Xnian_2"})
            v.add({.name = name});
    }
    std::vector<std::string> dates() const {
        std::vector<std::string> texts;
        for (const char* name : {"年_Xnian_1", "月_Xyue_1", "日_Xri_1", "年_Dnian_1", "月_Dyue_1", "日_Dri_1", "年_Xnian_2"})
            texts.push_back(v.text(name));
        return texts;
    }
    // The callback has to be registered first, since the double-click runs the modal form before
    // it returns.
    void openFrom(const std::string& field, std::function<void()> act) {
        f.user.onModal("frmCalendar", std::move(act));
        v.field(field).userDblClick();
    }
};

// Gives TEST_F cases the sheet as members; the table-driven case builds one CalendarSheet per row
// instead.
struct CalendarTest : ::testing::Test, CalendarSheet {};

using Texts = std::vector<std::string>;
// 2024-05-06 in the order of dates(); the last entry is the second year copy.
const Texts kToday = {"2024", "5", "6", "贰零贰肆", "伍", "零陆", "2024"};

TEST_F(CalendarTest, OpensOnTodayAndEnterWritesItIntoEveryDateField) {
    addDateFields();
    openFrom("日_Dri_1", [] {
        // Equal to the bare date although the clock stands at 14:30:05, so the picker opens
        // without a time part.
        EXPECT_EQ(picker().Value(), vb::DateSerial(2024, 5, 6));
        EXPECT_TRUE(picker().hasFocus());
        picker().userKeyDown(kEnter);
    });
    EXPECT_EQ(f.user.modalForms(), Texts{"frmCalendar"});
    EXPECT_EQ(dates(), kToday);
    EXPECT_FALSE(f.library.forms().isLoaded<frmCalendar>());
    EXPECT_EQ(f.host.app->Caption(), "测试填单") << "the caption and properties are stamped first";
}

TEST_F(CalendarTest, EnterInADateFieldOpensItToo) {
    addDateFields();
    f.user.onModal("frmCalendar", [] { picker().userKeyDown(kEnter); });
    v.field("年_Xnian_2").userKeyDown(kEnter);
    EXPECT_EQ(dates(), kToday);
}

TEST(Calendar, ClosingTheDropDownWritesTheDateItShows) {
    // An empty `clicked` closes the drop-down without choosing a day, and an empty `keyed` leaves
    // the picker on today. With both set, as in 2023-11-30 keyed and 2025-01-15 clicked, the click
    // wins.
    struct Case {
        std::optional<vb::Date> clicked;
        std::optional<std::string> keyed;
        Texts expected;
    } cases[] = {
        {vb::DateSerial(2024, 10, 20), {}, {"2024", "10", "20", "贰零贰肆", "零壹拾", "零贰拾", "2024"}},
        {{}, {}, kToday},
        {{}, "2023-11-30", {"2023", "11", "30", "贰零贰叁", "壹拾壹", "零叁拾", "2023"}},
        {vb::DateSerial(2025, 1, 15), "2023-11-30", {"2025", "1", "15", "贰零贰伍", "零壹", "壹拾伍", "2025"}},
        {vb::DateSerial(2024, 12, 31), {}, {"2024", "12", "31", "贰零贰肆", "壹拾贰", "叁拾壹", "2024"}},
    };
    for (const Case& c : cases) {
        CalendarSheet t;
        t.addDateFields();
        t.openFrom("年_Xnian_1", [&] {
            // Has to come before the drop-down, whose closing writes the date and unloads the
            // form.
            if (c.keyed) picker().userSet(*c.keyed);
            picker().userDropDown(c.clicked);
        });
        EXPECT_EQ(t.dates(), c.expected) << c.expected[1] << "/" << c.expected[2];
        EXPECT_FALSE(t.f.library.forms().isLoaded<frmCalendar>());
    }
}

TEST_F(CalendarTest, ADoubleClickWritesTodayWhateverThePickerShows) {
    addDateFields();
    openFrom("月_Dyue_1", [] {
        // A date unlike today's, to prove that the double-click takes the clock's date and not the
        // picker's.
        picker().userSet("2023-02-10");
        picker().userDblClick();
    });
    EXPECT_EQ(dates(), kToday);
}

TEST_F(CalendarTest, EscLeavesTheFieldsAsTheyWereAndOtherKeysDoNothing) {
    addDateFields();
    // Fills the fields first, so that a later write or clearing would show against known texts.
    openFrom("年_Xnian_1", [] { picker().userKeyDown(kEnter); });
    ASSERT_EQ(dates(), kToday);
    openFrom("年_Xnian_1", [] {
        // Changes the picker without writing: if Space or Esc did write, the month would turn from
        // 5 to 2.
        picker().userSet("2025-02-01");
        picker().userKeyDown(kSpace);
        EXPECT_TRUE(core::form<frmCalendar>().Visible());
        picker().userKeyDown(kEscape);
    });
    EXPECT_EQ(dates(), kToday);
    EXPECT_FALSE(f.library.forms().isLoaded<frmCalendar>());
}

TEST_F(CalendarTest, TheCloseBoxLeavesWithoutWriting) {
    addDateFields();
    openFrom("年_Xnian_1", [] { core::form<frmCalendar>().userClose(); });
    // The fields were added without text, so seven empty strings mean nothing was written.
    EXPECT_EQ(dates(), Texts(7, ""));
}

// The written fields run their change procedures, whose copies must agree with what the
// calendar itself wrote into each copy.
TEST_F(CalendarTest, CopiesOfAWrittenFieldEndWithTheSameDate) {
    addDateFields();
    // A hidden copy of the capital day. After 2024-10-30 is picked, it must read 零叁拾 like the
    // visible one.
    v.add({.name = "日_Dri_2", .visible = false});
    openFrom("日_Xri_1", [] { picker().userDropDown(vb::DateSerial(2024, 10, 30)); });
    EXPECT_EQ(v.text("日_Dri_1"), "零叁拾");
    EXPECT_EQ(v.text("日_Dri_2"), "零叁拾");
    EXPECT_EQ(v.text("月_Dyue_1"), "零壹拾");
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

TEST_F(CalendarTest, DesignValues) {
    // Reaching for the form loads it without showing it, so the design sizes can be read with no
    // modal callback.
    auto& form = core::form<frmCalendar>();
    EXPECT_EQ(form.Caption(), "日历");
    EXPECT_DOUBLE_EQ(form.InsideWidth(), 102);
    EXPECT_DOUBLE_EQ(form.InsideHeight(), 20);
    EXPECT_DOUBLE_EQ(picker().Left(), 0);
    EXPECT_DOUBLE_EQ(picker().Width(), 102);
    EXPECT_DOUBLE_EQ(picker().Height(), 20);
}

} // namespace
