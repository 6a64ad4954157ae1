/*
 * Runs tables of value, pattern and expected text through Format, for numbers and for dates, and
 * checks the digit splitting of decimalDigits separately. The expected texts fix the rounding
 * rule, the handling of values that do not suit the pattern, and the named formats.
 */
#include "platform/vb/format.h"

#include <gtest/gtest.h>

#include "platform/vb/date_time.h"

namespace {

using namespace vb;

// Halves round away from zero on the decimal form: 12.5 gives 13, and 2.675 gives 2.68 although
// its binary value lies slightly below. Fifteen significant digits are kept, so 1e15 + 2 loses its
// 2. A negative value that rounds to zero loses its sign, and text that is no number comes back
// unchanged.
TEST(Format, NumberPatterns) {
    struct Case {
        Variant value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {3.612, "#0.00", "3.61"},     {0.5, "#0.00", "0.50"},      {1234.5, "#0.00", "1234.50"},
        {-2.5, "#0.00", "-2.50"},     {2.675, "0.00", "2.68"},     {0.125, "0.00", "0.13"},
        {0.005, "0.00", "0.01"},      {99.995, "0.00", "100.00"},  {12, "0", "12"},
        {12.5, "0", "13"},            {13.5, "0", "14"},           {0.4, "#0", "0"},
        {0.4, "#", ""},               {5, "#.##", "5."},           {1234567.891, "#,##0.00", "1,234,567.89"},
        {999, "#,##0", "999"},        {0.256, "0%", "26%"},        {7, "000", "007"},
        {12, "000-000", "000-012"},   {-0.001, "0.00", "0.00"},   {1.5, ".00", "1.50"},
        {"12.5", "0.00", "12.50"},    {"abc", "0.00", "abc"},     {Variant(), "0.00", ""},
        {-5, "0;(0)", "(5)"},         {0, "0.0;-0.0;\"zero\"", "zero"}, {3, "0\"元\"", "3元"},
        {1e15 + 2, "0", "1000000000000000"}, {123.456, "0.0#", "123.46"}, {123.4, "0.0#", "123.4"},
        {2.5, "Fixed", "2.50"},       {1234.5, "Standard", "1,234.50"}, {0.5, "Percent", "50.00%"},
        {0.1, "General Number", "0.1"}, {45.5, "", "45.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value.toString() << " with " << c.pattern;
}

TEST(Format, DatePatterns) {
    // A date is a day count plus a fraction of a day, so the two serials can be added. The pattern
    // "y" gives the day of the year: 31 + 29 + 31 + 30 + 6 = 127. In "hh:mm:ss" the mm means
    // minutes, because it follows the hours; elsewhere it means the month.
    Date d{DateSerial(2024, 5, 6).serial + TimeSerial(14, 3, 9).serial};
    struct Case {
        Variant value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {d, "yyyy-mm-dd", "2024-05-06"},   {d, "yyyy/m/d", "2024/5/6"},    {d, "yyyy年m月d日", "2024年5月6日"},
        {d, "hh:mm:ss", "14:03:09"},       {d, "h:n", "14:3"},            {d, "yy", "24"},
        {d, "Short Date", "2024-05-06"},   {d, "Long Date", "2024年5月6日"}, {d, "General Date", "2024-05-06 14:03:09"},
        {"2026/12/26", "yyyy-mm-dd", "2026-12-26"}, {"not a date", "yyyy", "not a date"},
        {Date{1}, "yyyy-mm-dd", "1899-12-31"}, {45000, "yyyy-mm-dd", "2023-03-15"},
        {d, "y", "127"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.pattern;
}

// The integer part is empty, not "0", for values below one. Rounding can carry across the point,
// as 9.999 becomes "10" and "00", and the fraction is padded to the requested number of decimals.
TEST(DecimalDigits, RoundsTheFifteenDigitDecimalForm) {
    struct Case {
        double value;
        int decimals;
        const char* integer;
        const char* fraction;
    } cases[] = {
        {1234.5, 2, "1234", "50"}, {0.05, 2, "", "05"}, {0.004, 2, "", "00"}, {0.0051, 2, "", "01"},
        {9.999, 2, "10", "00"},    {0, 3, "", "000"},   {1e20, 0, "100000000000000000000", ""},
        {0.000123, 5, "", "00012"},
    };
    for (const auto& c : cases) {
        DecimalDigits d = decimalDigits(c.value, c.decimals);
        EXPECT_EQ(d.integer, c.integer) << c.value;
        EXPECT_EQ(d.fraction, c.fraction) << c.value;
    }
}

} // namespace
