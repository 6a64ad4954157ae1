#include "platform/host/worksheet_function.h"

#include <gtest/gtest.h>

#include <random>

#include "capital_numeral_reader.h"
#include "platform/vb/date_time.h"
#include "platform/vb/variant.h"

namespace {

using host::WorksheetFunctionText;

TEST(WorksheetFunctionText, CapitalNumeralsOfAmounts) {
    struct Case {
        vb::Variant value;
        const char* expected;
    } cases[] = {
        // the host texts the capital-amount conversion builds on
        {123.0, "壹佰贰拾叁"},        {123.5, "壹佰贰拾叁.伍"},     {123.45, "壹佰贰拾叁.肆伍"},
        {123.05, "壹佰贰拾叁.零伍"},  {100.05, "壹佰.零伍"},        {0.5, "零.伍"},
        {0.45, "零.肆伍"},            {0.05, "零.零伍"},            {0.01, "零.零壹"},
        {0.0, "零"},                  {-2.5, "-贰.伍"},             {1234.56, "壹仟贰佰叁拾肆.伍陆"},
        // zeros, tens and the ten-thousand groups
        {10.0, "壹拾"},               {12.0, "壹拾贰"},             {1001.0, "壹仟零壹"},
        {1010.0, "壹仟零壹拾"},       {10000.0, "壹万"},            {10001.0, "壹万零壹"},
        {100010.0, "壹拾万零壹拾"},   {1200000.0, "壹佰贰拾万"},    {100000000.0, "壹亿"},
        {100010000.0, "壹亿零壹万"},  {1000000001.0, "壹拾亿零壹"}, {20304.0, "贰万零叁佰零肆"},
        {"88.8", "捌拾捌.捌"},        {int16_t{7}, "柒"},
    };
    for (const auto& c : cases) EXPECT_EQ(WorksheetFunctionText(c.value, "[DBnum2]"), c.expected) << c.value.toString();
    EXPECT_EQ(WorksheetFunctionText(5.0, "[DBNum2]General"), "伍");
}

// Zeros that end a group of four are not read; a run of zeros inside a group, at the start of a
// group after a non-zero one, or through whole groups of zeros is one 零.
TEST(WorksheetFunctionText, CapitalNumeralsReadZerosByGroupsOfFour) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {305000, "叁拾万伍仟"},        {2003000, "贰佰万叁仟"},         {30500, "叁万零伍佰"},
        {4000300, "肆佰万零叁佰"},     {200300000, "贰亿零叁拾万"},     {100020003, "壹亿零贰万零叁"},
        {1020000, "壹佰零贰万"},       {8060070, "捌佰零陆万零柒拾"},   {100000001, "壹亿零壹"},
        {1000010000, "壹拾亿零壹万"},  {1200000000, "壹拾贰亿"},        {9000090009, "玖拾亿零玖万零玖"},
        {50000000, "伍仟万"},          {50001000, "伍仟万壹仟"},        {1000000000000, "壹万亿"},
        {1234500000000, "壹万贰仟叁佰肆拾伍亿"},                          {305000.5, "叁拾万伍仟.伍"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WorksheetFunctionText(vb::Variant(c.value), "[DBnum2]"), c.expected) << vb::Variant(c.value).toString();
}

// Every whole number up to a million, and random ones up to ten thousand million, read back to
// their value with every 零 where it belongs.
TEST(WorksheetFunctionText, CapitalNumeralsReadBackToTheirValue) {
    auto check = [](uint64_t n) {
        const std::string text = WorksheetFunctionText(vb::Variant(static_cast<double>(n)), "[DBnum2]");
        const qxtest::CapitalReading r = qxtest::readCapitalNumeral(text);
        if (r.value == n) return true;
        ADD_FAILURE() << n << " gives " << text << ": " << (r.value ? std::to_string(*r.value) : r.fault);
        return false;
    };
    for (uint64_t n = 0; n <= 1000000; ++n)
        if (!check(n)) return;
    std::mt19937_64 random(20261230);
    std::uniform_int_distribution<uint64_t> anyNumber(0, 10000000000ull);
    std::uniform_int_distribution<int> length(1, 10), digit(1, 9);
    std::bernoulli_distribution zero(0.6);
    for (int i = 0; i < 200000; ++i)
        if (!check(anyNumber(random))) return;
    // Numbers full of zeros, which uniform ones seldom are.
    for (int i = 0; i < 200000; ++i) {
        uint64_t n = static_cast<uint64_t>(digit(random));
        for (int k = length(random); k > 1; --k) n = n * 10 + static_cast<uint64_t>(zero(random) ? 0 : digit(random));
        if (!check(n)) return;
    }
}

// The reader itself refuses a 零 too many or too few, so the test above cannot pass on a value alone.
TEST(CapitalNumeralReader, ChecksEveryZero) {
    struct Case {
        const char* text;
        std::optional<uint64_t> value;
    } cases[] = {
        {"叁拾万伍仟", 305000}, {"叁拾万零伍仟", std::nullopt}, {"叁万零伍佰", 30500}, {"叁万伍佰", std::nullopt},
        {"壹亿零壹", 100000001}, {"壹亿零零壹", std::nullopt}, {"壹万亿", 1000000000000}, {"零", 0},
        {"零壹", std::nullopt}, {"壹拾零", std::nullopt}, {"壹壹", std::nullopt}, {"壹仟贰万", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(qxtest::readCapitalNumeral(c.text).value, c.value) << c.text;
}

TEST(WorksheetFunctionText, CapitalDates) {
    struct Case {
        int32_t y, m, d;
        const char* expected;
    } cases[] = {
        {2024, 5, 6, "贰零贰肆年零伍月零陆日"},  {2026, 1, 15, "贰零贰陆年零壹月壹拾伍日"},
        {2026, 10, 20, "贰零贰陆年壹拾月贰拾日"}, {2026, 11, 30, "贰零贰陆年壹拾壹月叁拾日"},
        {2026, 12, 31, "贰零贰陆年壹拾贰月叁拾壹日"}, {2000, 2, 29, "贰零零零年零贰月贰拾玖日"},
    };
    for (const auto& c : cases) {
        vb::Date date = vb::DateSerial(c.y, c.m, c.d);
        EXPECT_EQ(WorksheetFunctionText(date, "[DBNum2]YYYY年MM月DD日"), c.expected);
        // the date also travels as text: the short date form or year/month/day with "/"
        EXPECT_EQ(WorksheetFunctionText(vb::dateText(date), "[DBNum2]YYYY年MM月DD日"), c.expected);
        std::string slashed = std::to_string(c.y) + "/" + std::to_string(c.m) + "/" + std::to_string(c.d);
        EXPECT_EQ(WorksheetFunctionText(slashed, "[DBNum2]YYYY年MM月DD日"), c.expected);
    }
    EXPECT_EQ(WorksheetFunctionText(vb::DateSerial(2024, 12, 6), "[DBNum2]M月D日"), "壹拾贰月陆日");
}

TEST(WorksheetFunctionText, PlainFormats) {
    EXPECT_EQ(WorksheetFunctionText(1234.5, "#0.00"), "1234.50");
    EXPECT_EQ(WorksheetFunctionText(1234.5, "#,##0.00"), "1,234.50");
    EXPECT_EQ(WorksheetFunctionText(vb::DateSerial(2024, 5, 6), "yyyy-mm-dd"), "2024-05-06");
    EXPECT_EQ(WorksheetFunctionText(vb::DateSerial(2024, 5, 6), "YYYY年M月D日"), "2024年5月6日");
    EXPECT_EQ(WorksheetFunctionText(2.5, ""), "2.5");
    EXPECT_EQ(WorksheetFunctionText("abc", "[DBNum2]"), "abc");
    EXPECT_EQ(WorksheetFunctionText(12.5, "[DBNum2]0.00"), "壹拾贰.伍零");
}

TEST(CapitalNumber, ReadsDigitStrings) {
    EXPECT_EQ(host::capitalNumber("0"), "零");
    EXPECT_EQ(host::capitalNumber("000105"), "壹佰零伍");
    EXPECT_EQ(host::capitalNumber("9999"), "玖仟玖佰玖拾玖");
}

} // namespace
