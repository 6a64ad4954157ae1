#pragma once
// Dates as the runtime keeps them (vb::Date: days since 1899-12-30, the time of day as the
// fraction) and the clock that `Now` and `Date` read, which a test can set.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vb/variant.h"

namespace vb {

/// The clock behind `Now`, `Date` and `Time`: the system's local time unless a fixed time is set.
class Clock {
public:
    /// The current local date and time.
    static Date now();
    /// From now on `now()` gives `when` (a test's fixed moment).
    static void set(Date when);
    /// Back to the system's local time.
    static void reset();
};

/// Fixes the clock at `when` for the lifetime of the scope, then restores what it was.
class ClockScope {
public:
    explicit ClockScope(Date when);
    ~ClockScope();
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    std::optional<Date> previous_;
};

/// `DateSerial`: months and days outside their range carry into the year and month, as the
/// runtime lets them (month 13 is January of the next year, day 0 the last day of the month
/// before); years 0-29 mean 2000-2029 and 30-99 mean 1930-1999. Error 5 outside years 100-9999.
Date DateSerial(int32_t year, int32_t month, int32_t day);
/// `TimeSerial`: the time of day as the fraction of a day (hours past 24 carry into days).
Date TimeSerial(int32_t hour, int32_t minute, int32_t second);

/// `Year`, `Month`, `Day`, `Hour`, `Minute`, `Second` of a date or of a text that reads as one
/// (`CDate`'s rules; error 13 otherwise).
int32_t Year(const Variant& date);
int32_t Month(const Variant& date);
int32_t Day(const Variant& date);
int32_t Hour(const Variant& date);
int32_t Minute(const Variant& date);
int32_t Second(const Variant& date);
/// The runtime's day-of-week numbering, counted from the first day of the week.
enum class DayOfWeek : int { Sunday = 1, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
/// `Weekday`: 1 for `firstDay`, 2 for the day after, and so on.
int32_t Weekday(const Variant& date, DayOfWeek firstDay = DayOfWeek::Sunday);

/// `Now`: the clock's date and time.
Date Now();
/// The runtime's `Date` function: today's date without the time of day.
Date Today();
/// `Time`: the time of day alone.
Date Time();

/// Reads a date text: "2026-12-26", "2026/12/26", "2026/5/6", "2026年5月6日", each optionally
/// followed by a time "14:30" or "14:30:05", or a time alone. Nothing for anything else or for a
/// day the calendar does not have.
std::optional<Date> parseDate(std::string_view text);
/// `DateValue`: the date a text names, error 13 when it names none.
Date DateValue(std::string_view text);

/// The text `CStr` gives a date: "2026-12-26" for a date alone, "2026-12-26 14:30:05" with a time
/// of day, "14:30:05" for a time alone (day 0).
std::string dateText(Date date);

/// The calendar parts of a date (proleptic Gregorian), the time rounded to the second.
struct DateParts {
    int32_t year, month, day, hour, minute, second;
    int32_t weekday;  ///< 1 Sunday .. 7 Saturday
};
DateParts dateParts(Date date);

} // namespace vb
