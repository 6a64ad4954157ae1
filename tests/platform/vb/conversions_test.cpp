/*
 * Pins how values turn into numbers, texts and truth values, mostly with tables of inputs and
 * expected results. Two randomised tests use the C library as the reference instead, checking CStr
 * against printf and CDbl against strtod. Failing conversions are expected to raise a particular
 * error code. The last test chains Format and Val, whose rounding differs from that of Round.
 */
#include "platform/vb/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/vb/format.h"
#include "support/vb_expect.h"

namespace {

using namespace vb;

// Blanks, tabs and line ends are skipped even between digits, so "1 2 3" is 123. Reading stops at
// the first character that cannot continue the number: "1,000" gives 1, and "1E", with no exponent
// digits, also 1. A d works as an exponent sign like e. &HFFFF is read as a signed 16-bit number,
// hence -1. Text with no leading number gives 0, not an error.
TEST(Val, ReadsTheLeadingNumberAndSkipsBlanks) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},         {"12.50", 12.5},   {".50", 0.5},      {"  -3.61abc", -3.61},
        {"1 2 3", 123},  {"1,000", 1},       {"1.2.3", 1.2},    {"abc", 0},
        {"1e3", 1000},   {"1E", 1},          {"2d2", 200},      {"- 5", -5},
        {"\t7\n8", 78},  {"&H1F", 31},       {"&HFFFF", -1},    {"&O17", 15},
        {"99.93", 99.93}, {"0.00", 0},       {"+4", 4},         {"--5", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

// The table holds for both functions, which differ only in range. An empty Variant converts to 0,
// but the empty text is a type mismatch.
TEST(CIntCLng, RoundHalfToEvenAndOverflowPastTheirRange) {
    struct Case {
        Variant value;
        int32_t expected;
    } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {"12", 12}, {" 7 ", 7},
        {true, -1}, {Variant(), 0}, {"2.5", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.value), c.expected) << c.value.toString();
        EXPECT_EQ(CLng(c.value), c.expected) << c.value.toString();
    }
    // Rounding comes before the range check: 32767.4 becomes 32767 and fits, while 32767.5 goes to
    // the even 32768 and overflows.
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_VB_ERROR(CInt(32767.5), Err::Overflow);
    EXPECT_VB_ERROR(CInt(-32768.6), Err::Overflow);
    EXPECT_EQ(CInt(-32768.4), -32768);
    EXPECT_EQ(CLng(40000), 40000);
    EXPECT_VB_ERROR(CLng(2147483647.5), Err::Overflow);
    // Unlike Val, which reads the -3.61 in "-3.61abc", these conversions need the whole text to be
    // a number.
    EXPECT_VB_ERROR(CInt("12a"), Err::TypeMismatch);
    EXPECT_VB_ERROR(CLng(""), Err::TypeMismatch);
    EXPECT_VB_ERROR(CDbl("abc"), Err::TypeMismatch);
}

// Fifteen digits hide binary noise: 0.1 + 0.2 shows as 0.3. 123456789012345 is still written out,
// 1e15 switches to an exponent, and negative zero loses its sign.
TEST(CStr, WritesNumbersWithFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {54, "54"},          {0.1 + 0.2, "0.3"},  {99.93, "99.93"},      {-2.5, "-2.5"},
        {1.0 / 3, "0.333333333333333"},            {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},     {0, "0"},            {-0.0, "0"},           {28.346456692913385, "28.3464566929134"},
        {0.0001, "0.0001"},  {1.5e-20, "1.5E-20"},
    };
    for (const auto& c : cases) EXPECT_EQ(CStr(c.value), c.expected);
    EXPECT_EQ(CStr(int16_t{9}), "9");
    EXPECT_EQ(CStr(true), "True");
    EXPECT_EQ(CStr(Variant()), "");
    // Null raises an error, while the empty Variant above gives the empty text.
    EXPECT_VB_ERROR(CStr(Variant(Null{})), Err::InvalidUseOfNull);
}

// Amounts, whole numbers of hundredths, are written without the general conversion; what they
// give must be what fifteen significant digits give, as printf writes them, for them and for
// the doubles next to them (which are no amounts and take the general way).
TEST(CStr, AmountsAndTheirNeighboursReadAsFifteenSignificantDigits) {
    // The seed is fixed and the raw output is reduced with %, so each run tests the same values
    // and a failure can be repeated.
    std::mt19937_64 random(2024);
    auto printed = [](double d) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", d);
        return std::string(buf);
    };
    std::vector<double> values = {0.01, 0.1, 0.99, 1, 9.99, 10, 99.995, 100, 999.99, 1000, 99999999999.99,
                                  1e11 - 0.01, 1e11, 1e11 + 0.01, 123456789012.34, 0.3, 0.1 + 0.2, 1.005, 2.675};
    for (int i = 0; i < 20000; ++i) {
        // The bound grows from 2^8 to 2^52 hundredths, so amounts run from cents to about 4.5e13.
        // That is below 1e15, where CStr writes E and printf a small e.
        const auto hundredths = static_cast<int64_t>(random() % (uint64_t{1} << (8 + i % 45)));
        values.push_back(static_cast<double>(hundredths) / 100);
    }
    for (double v : values) {
        // Zero is left out because printf writes "-0" for its negative, and its neighbours are
        // tiny numbers in exponent form.
        if (v == 0) continue;
        // The two nextafter calls give the doubles directly below and above v.
        for (double d : {v, -v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)})
            ASSERT_EQ(CStr(d), printed(d)) << std::hexfloat << d;
    }
}

// Short decimal texts are read without the general reader; each must give the double strtod gives.
TEST(CDbl, ShortDecimalTextsReadAsStrtodReadsThem) {
    std::mt19937 random(77);
    // The digits are repeated four times so that the point and the minus are rare, 2 characters in
    // 42, and many texts are valid numbers.
    const std::string alphabet = "0123456789012345678901234567890123456789.-";
    for (int i = 0; i < 50000; ++i) {
        std::string text;
        for (int n = static_cast<int>(random() % 19); n > 0; --n) text += alphabet[random() % alphabet.size()];
        char* end = nullptr;
        const double expected = std::strtod(text.c_str(), &end);
        // strtod stops at the first character it cannot use, so a text counts as a number only if
        // it was read to its end; "1-2", "-" and the empty text do not.
        const bool whole = !text.empty() && end == text.c_str() + text.size();
        SCOPED_TRACE(text);
        if (!whole) {
            EXPECT_VB_ERROR(CDbl(text), Err::TypeMismatch);
            continue;
        }
        const double read = CDbl(text);
        // Compares bits, not values: == would take 0.0 and -0.0 as equal.
        ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << read << " " << expected;
    }
}

// Anything but zero is true, and 0.5 is not rounded to 0 first. Texts may be True or False in any
// letter case, or a number.
TEST(CBool, ReadsNumbersAndTrueFalseTexts) {
    EXPECT_TRUE(CBool(-1));
    EXPECT_TRUE(CBool(0.5));
    EXPECT_FALSE(CBool(0));
    EXPECT_TRUE(CBool("TRUE"));
    EXPECT_FALSE(CBool("false"));
    EXPECT_TRUE(CBool("3"));
    EXPECT_VB_ERROR(CBool("yes"), Err::TypeMismatch);
}

// The empty Variant is numeric but the empty text is not; the Boolean true is, but the text "True"
// is not. "0x10" and "nan" are refused although strtod would read them.
TEST(IsNumeric, AcceptsNumbersAndNumericTexts) {
    struct Case {
        Variant value;
        bool numeric;
    } cases[] = {
        {"12", true},   {" 1.5 ", true}, {"1e3", true}, {"", false},    {"12a", false},
        {"True", false}, {3, true},      {true, true},  {Variant(), true}, {Date{45000}, false},
        {"0x10", false}, {"nan", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsNumeric(c.value), c.numeric) << c.value.toString();
}

// 2.675 is stored slightly below its decimal value yet gives 2.68, so a tie is judged on the
// decimal digits: 7 is odd and goes up to 8, while the 6 in 1234.565 is even and stays.
TEST(Round, GoesToTheEvenNeighbourAtHalf) {
    struct Case {
        double value;
        int32_t digits;
        double expected;
    } cases[] = {
        {2.5, 0, 2},    {3.5, 0, 4},     {-2.5, 0, -2},   {0.125, 2, 0.12}, {0.375, 2, 0.38},
        {1234.565, 2, 1234.56}, {2.675, 2, 2.68}, {123.454, 2, 123.45}, {0.00500001, 2, 0.01},
        {7, 2, 7},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Round(c.value, c.digits), c.expected) << c.value;
    EXPECT_VB_ERROR(Round(1, -1), Err::InvalidCall);
    // Int goes down to the next whole number, Fix cuts towards zero; they differ for negative
    // fractions.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
}

// The add-in's two-decimal rounding: the runtime's number format, then the text read back.
double round2(double x) { return Val(Format(x, "#0.00")); }

// Format rounds a tie away from zero: -1.005 gives -1.01, where Round's even rule would give -1.
// In the second row 3.61 * 27.682 is 99.93202, shown as 99.93.
TEST(Round2, FormatThenValGivesTheLengthUnitsResults) {
    struct Case {
        double value;
        double expected;
    } cases[] = {
        {100 * 0.3612 / 10, 3.61}, {3.61 * 27.682, 99.93}, {1 * 27.682, 27.68}, {0.0, 0},
        {2 * 13.5 * 0.3612 / 10, 0.98}, {10 * 13.5 * 0.3612 / 10, 4.88}, {-0.004, 0}, {-1.005, -1.01},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(round2(c.value), c.expected) << c.value;
}

} // namespace
