#include "platform/host/worksheet_function.h"

#include <gtest/gtest.h>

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
