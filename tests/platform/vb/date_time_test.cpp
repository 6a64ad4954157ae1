/*
 * Checks dates held as a serial number, whole days in front of the point and the time of day
 * behind it. The tests build serials from parts, take them apart again, and read and write them as
 * text. The last one replaces the clock for a scope, so that Now, Today and Time can be compared
 * with fixed values.
 */
#include "platform/vb/date_time.h"

#include <gtest/gtest.h>

#include "platform/vb/conversions.h"
#include "support/vb_expect.h"

namespace {

using namespace vb;

// 1900-03-01 is 61 because 1900 has no 29 February: 1 January is 2, and 31 + 28 days follow.
TEST(DateSerial, CountsDaysFrom30December1899) {
    struct Case {
        int32_t y, m, d;
        double serial;
    } cases[] = {
        {1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2}, {1900, 3, 1, 61},
        {2024, 5, 6, 45418}, {2000, 2, 29, 36585}, {2026, 12, 26, 46382},
    };
    for (const auto& c : cases) EXPECT_EQ(DateSerial(c.y, c.m, c.d).serial, c.serial) << c.y << "-" << c.m << "-" << c.d;
}

// Parts out of range carry over: month 13 is the next January, and day 0 the last day of the month
// before. Short years get a century, 24 becoming 2024 and 99 becoming 1999, but year 10000 is an
// error.
TEST(DateSerial, CarriesMonthsAndDaysOutOfRange) {
    EXPECT_EQ(DateSerial(2024, 13, 1), DateSerial(2025, 1, 1));
    EXPECT_EQ(DateSerial(2024, 3, 0), DateSerial(2024, 2, 29));
    EXPECT_EQ(DateSerial(2024, 0, 1), DateSerial(2023, 12, 1));
    EXPECT_EQ(DateSerial(2024, 1, 32), DateSerial(2024, 2, 1));
    EXPECT_EQ(DateSerial(24, 5, 6), DateSerial(2024, 5, 6));
    EXPECT_EQ(DateSerial(99, 1, 1), DateSerial(1999, 1, 1));
    EXPECT_VB_ERROR(DateSerial(10000, 1, 1), Err::InvalidCall);
}

TEST(DateParts, ReadYearMonthDayWeekdayAndTime) {
    // One second before midnight tests the rounding of the fraction: a slip either way would show
    // as second 58 or as the next day.
    Date d{DateSerial(2024, 5, 6).serial + TimeSerial(23, 59, 59).serial};
    EXPECT_EQ(Year(d), 2024);
    EXPECT_EQ(Month(d), 5);
    EXPECT_EQ(Day(d), 6);
    EXPECT_EQ(Hour(d), 23);
    EXPECT_EQ(Minute(d), 59);
    EXPECT_EQ(Second(d), 59);
    // Days count from Sunday as 1 unless another first day is given, so Monday is 2 here and 1
    // below.
    EXPECT_EQ(Weekday(d), 2);  // a Monday
    EXPECT_EQ(Weekday(d, DayOfWeek::Monday), 1);
    EXPECT_EQ(Weekday(Date{0}), 7);  // 1899-12-30 was a Saturday
    EXPECT_EQ(Year("2026/12/26"), 2026);
    EXPECT_EQ(Day("2026-12-26"), 26);
    EXPECT_VB_ERROR(Month("26 December"), Err::TypeMismatch);
}

// An impossible date such as 2024-02-30 is refused, not carried into March as DateSerial would do.
TEST(ParseDate, ReadsTheShortDateAndSlashForms) {
    struct Case {
        const char* text;
        // Empty where the text must be refused.
        std::optional<double> serial;
    } cases[] = {
        {"2024-05-06", 45418},   {"2024/5/6", 45418},     {"2024/05/06", 45418}, {" 2024-5-6 ", 45418},
        {"2024年5月6日", 45418}, {"2024-05-06 12:00", 45418.5}, {"06:00:00", 0.25},
        {"2024-02-30", std::nullopt}, {"2024-13-01", std::nullopt}, {"abc", std::nullopt},
        {"2024-05-06x", std::nullopt}, {"", std::nullopt}, {"25:00", std::nullopt},
    };
    for (const auto& c : cases) {
        auto d = parseDate(c.text);
        // Ends the test on a mismatch, so *c.serial below is read only when it is set.
        ASSERT_EQ(d.has_value(), c.serial.has_value()) << c.text;
        if (d) {
            EXPECT_DOUBLE_EQ(d->serial, *c.serial) << c.text;
        }
    }
    // DateValue drops the time that parseDate keeps as .5, and raises an error where parseDate
    // returns nothing.
    EXPECT_EQ(DateValue("2024-05-06 12:00").serial, 45418);
    EXPECT_VB_ERROR(DateValue("tomorrow"), Err::TypeMismatch);
}

// A zero time is left out of the text and so is a zero day, but serial 0 still shows as a date.
TEST(DateText, IsWhatCStrShowsAndReadsBack) {
    struct Case {
        double serial;
        const char* text;
    } cases[] = {
        {46382, "2026-12-26"}, {45418.5, "2024-05-06 12:00:00"}, {0.75, "18:00:00"}, {0, "1899-12-30"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CStr(Date{c.serial}), c.text);
        EXPECT_DOUBLE_EQ(CDate(c.text).serial, c.serial);
    }
}

TEST(Clock, ATestCanFixNowAndToday) {
    Date moment{DateSerial(2026, 12, 26).serial + TimeSerial(9, 30, 0).serial};
    {
        ClockScope fixed(moment);
        EXPECT_EQ(Now(), moment);
        EXPECT_EQ(Today(), DateSerial(2026, 12, 26));
        EXPECT_LT(Time().serial, 1);
        EXPECT_EQ(Hour(Time()), 9);
        EXPECT_EQ(Minute(Time()), 30);
        {
            // Scopes nest: when the inner one ends, the outer moment is back, not the system
            // clock.
            ClockScope inner(Date{0});
            EXPECT_EQ(Now().serial, 0);
        }
        EXPECT_EQ(Now(), moment);
    }
    // back on the system clock: a date well after this code was written
    EXPECT_GT(Now().serial, DateSerial(2020, 1, 1).serial);
}

} // namespace
