#include "platform/vb/string_functions.h"

#include <gtest/gtest.h>

#include "support/vb_expect.h"

namespace {

using namespace vb;

TEST(Len, CountsCharactersNotBytes) {
    EXPECT_EQ(Len(""), 0);
    EXPECT_EQ(Len("abc"), 3);
    EXPECT_EQ(Len("支付密码1_Z16_1_2"), 13);
    EXPECT_EQ(Len("￥12"), 3);
}

TEST(Mid, TakesCharactersFromOneBasedPositions) {
    struct Case {
        const char* text;
        int32_t start;
        std::optional<int32_t> length;
        const char* expected;
    } cases[] = {
        {"壹佰贰拾叁元零伍", 6, 1, "元"}, {"壹佰贰拾叁元零伍", 7, std::nullopt, "零伍"},
        {"abc", 1, 0, ""},              {"abc", 3, 10, "c"},
        {"abc", 4, std::nullopt, ""},   {"abc", 9, 1, ""},
        {"年_Xnian_1", 3, 5, "Xnian"},
    };
    for (const auto& c : cases) EXPECT_EQ(Mid(c.text, c.start, c.length), c.expected) << c.text << " " << c.start;
}

TEST(Mid, RefusesStartBelowOneAndNegativeLengths) {
    EXPECT_VB_ERROR(Mid("abc", 0), Err::InvalidCall);
    EXPECT_VB_ERROR(Mid("abc", 1, -1), Err::InvalidCall);
    EXPECT_VB_ERROR(Left("abc", -1), Err::InvalidCall);
    EXPECT_VB_ERROR(Right("abc", -1), Err::InvalidCall);
}

TEST(LeftRight, CountCharacters) {
    EXPECT_EQ(Left("贰零贰肆年零伍月", 4), "贰零贰肆");
    EXPECT_EQ(Left("ab", 5), "ab");
    EXPECT_EQ(Right("壹佰贰拾叁元整", 2), "元整");
    EXPECT_EQ(Right("ab", 5), "ab");
    EXPECT_EQ(Right("ab", 0), "");
}

TEST(InStr, FindsCharacterPositions) {
    struct Case {
        int32_t start;
        const char* text;
        const char* find;
        int32_t expected;
    } cases[] = {
        {1, "贰零贰肆年零伍月零陆日", "年", 5}, {1, "贰零贰肆年零伍月零陆日", "月", 8},
        {6, "贰零贰肆年零伍月零陆日", "零", 6}, {7, "贰零贰肆年零伍月零陆日", "零", 9},
        {1, "abc", "d", 0},                    {1, "", "a", 0},
        {1, "abc", "", 1},                     {3, "abc", "", 3},
        {4, "abc", "", 4},                     {5, "abc", "", 0},
        {4, "abc", "c", 0},                    {1, "", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InStr(c.start, c.text, c.find), c.expected) << c.text << " " << c.find << " from " << c.start;
    EXPECT_EQ(InStr("a.b", "."), 2);
    EXPECT_VB_ERROR(InStr(0, "abc", "a"), Err::InvalidCall);
    EXPECT_EQ(InStrRev("a_b_c", "_"), 4);
    EXPECT_EQ(InStrRev("abc", "x"), 0);
}

TEST(Trim, RemovesOnlySpaces) {
    EXPECT_EQ(Trim("  |现金| "), "|现金|");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim("  a "), "  a");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("   "), "");
}

TEST(Case, ChangesLatinLettersOnly) {
    EXPECT_EQ(UCase("forms.textbox.1 支付"), "FORMS.TEXTBOX.1 支付");
    EXPECT_EQ(LCase("Excel.Application"), "excel.application");
    EXPECT_EQ(UCase("ｚｆ"), "ＺＦ");
}

TEST(Replace, ReplacesEveryOccurrenceOrAsMany) {
    struct Case {
        const char* text;
        const char* find;
        const char* with;
        int32_t start, count;
        const char* expected;
    } cases[] = {
        {"零元零角伍分", "零元零角", "", 1, -1, "伍分"},
        {"壹佰贰拾叁元零角伍分", "零角", "零", 1, -1, "壹佰贰拾叁元零伍分"},
        {"-贰元伍角整", "-", "负", 1, -1, "负贰元伍角整"},
        {"a1a2a", "a", "", 1, 2, "12a"},
        {"abcabc", "b", "X", 3, -1, "caXc"},
        {"abc", "", "X", 1, -1, "abc"},
        {"abc", "b", "X", 5, -1, ""},
        {"aaa", "aa", "b", 1, -1, "ba"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Replace(c.text, c.find, c.with, c.start, c.count), c.expected) << c.text;
    EXPECT_VB_ERROR(Replace("a", "a", "b", 0), Err::InvalidCall);
}

TEST(Split, SplitsAtEveryDelimiter) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Split("支付密码1_Z16_1_2", "_"), (V{"支付密码1", "Z16", "1", "2"}));
    EXPECT_EQ(Split("年_Xnian_", "_"), (V{"年", "Xnian", ""}));
    EXPECT_EQ(Split("", "_"), V{});
    EXPECT_EQ(Split("abc", ""), V{"abc"});
    EXPECT_EQ(Split("1,2,3,4", ",", 2), (V{"1", "2,3,4"}));
    EXPECT_EQ(Split("a b"), (V{"a", "b"}));
    EXPECT_EQ(Join({"a", "b", "c"}, "|"), "a|b|c");
}

TEST(Characters, CodesAndBack) {
    EXPECT_EQ(AscW("A"), 65);
    EXPECT_EQ(AscW("中文"), 0x4E2D);
    EXPECT_EQ(Asc("0"), 48);
    EXPECT_EQ(ChrW(0x4E2D), "中");
    EXPECT_EQ(Chr(44), ",");
    EXPECT_EQ(ChrW(-1), "\xEF\xBF\xBF");
    EXPECT_VB_ERROR(AscW(""), Err::InvalidCall);
    EXPECT_VB_ERROR(Chr(70000), Err::InvalidCall);
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(String(3, "零伍"), "零零零");
    EXPECT_EQ(StrReverse("年月日"), "日月年");
}

TEST(Utf8, InvalidBytesCountAsOneCharacterAndSurvive) {
    std::string bad = "a\xFF" "b";
    EXPECT_EQ(Len(bad), 3);
    EXPECT_EQ(Mid(bad, 2, 1), "\xFF");
    EXPECT_EQ(Mid(bad, 1), bad);
}

} // namespace
