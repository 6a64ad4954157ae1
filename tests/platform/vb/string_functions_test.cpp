/*
 * Checks the text functions, whose positions and lengths count characters of UTF-8 text from one.
 * Tables of fixed cases come first; a randomised test then compares the same functions with simple
 * models that work on decoded code points. The models are kept plain because they serve as the
 * reference.
 */
#include "platform/vb/string_functions.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/vb/utf8.h"
#include "support/vb_expect.h"

namespace {

using namespace vb;

TEST(Len, CountsCharactersNotBytes) {
    EXPECT_EQ(Len(""), 0);
    EXPECT_EQ(Len("abc"), 3);
    // Four Chinese characters and nine ASCII ones make 13, though the text takes more bytes.
    EXPECT_EQ(Len("支付密码1_Z16_1_2"), 13);
    EXPECT_EQ(Len("￥12"), 3);
}

// A missing length means the rest of the text. A length that runs past the end is cut short, and a
// start past the end gives "" rather than an error.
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

// The result counts from the beginning of the text, not from start: searching "零" from 7 gives 9.
// An empty search text is found at start itself, up to one past the end, so 4 in "abc" gives 4 and
// 5 gives 0. An empty text gives 0 even then.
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
    // The search runs from the end, but the position is still counted from the front.
    EXPECT_EQ(InStrRev("a_b_c", "_"), 4);
    EXPECT_EQ(InStrRev("abc", "x"), 0);
}

TEST(Trim, RemovesOnlySpaces) {
    EXPECT_EQ(Trim("  |现金| "), "|现金|");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim("  a "), "  a");
    // Tabs are not spaces and stay.
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("   "), "");
}

TEST(Case, ChangesLatinLettersOnly) {
    EXPECT_EQ(UCase("forms.textbox.1 支付"), "FORMS.TEXTBOX.1 支付");
    EXPECT_EQ(LCase("Excel.Application"), "excel.application");
    // Full-width Latin letters have case too, so changing ASCII alone would not be enough.
    EXPECT_EQ(UCase("ｚｆ"), "ＺＦ");
}

// The result begins at start, and what lies before it is dropped: "abcabc" from 3 is "cabc", which
// becomes "caXc". A count of -1 means no limit. Matches do not overlap, so "aaa" with "aa"
// replaced by "b" gives "ba".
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
    // Empty text gives no parts at all, while an empty delimiter gives the whole text as one part.
    // A trailing delimiter, as above, adds an empty last part.
    EXPECT_EQ(Split("", "_"), V{});
    EXPECT_EQ(Split("abc", ""), V{"abc"});
    // The limit counts the parts returned; the last one keeps its remaining delimiters.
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
    // A negative code wraps round as a 16-bit value: -1 becomes 0xFFFF, whose UTF-8 form is these
    // three bytes. 70000 does not fit in 16 bits and is refused.
    EXPECT_EQ(ChrW(-1), "\xEF\xBF\xBF");
    EXPECT_VB_ERROR(AscW(""), Err::InvalidCall);
    EXPECT_VB_ERROR(Chr(70000), Err::InvalidCall);
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(String(3, "零伍"), "零零零");
    EXPECT_EQ(StrReverse("年月日"), "日月年");
}

TEST(Utf8, InvalidBytesCountAsOneCharacterAndSurvive) {
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape.
    std::string bad = "a\xFF" "b";
    EXPECT_EQ(Len(bad), 3);
    EXPECT_EQ(Mid(bad, 2, 1), "\xFF");
    EXPECT_EQ(Mid(bad, 1), bad);
}

// The text functions cut and search the UTF-8 text itself; they must give what working on the
// characters gives, for texts of every kind: ASCII, Chinese, four-byte characters and bytes that
// are no valid UTF-8 (a lone continuation byte, a cut sequence, an overlong form, a surrogate).
namespace model {

// The check on from is needed because substr throws when the position lies past the end; here that
// case has to give empty text.
std::string cut(const std::u32string& t, size_t from, size_t n = std::u32string::npos) {
    return from >= t.size() ? std::string() : fromCodePoints(t.substr(from, n));
}

// Expects start to be at least 1. The empty text is tested before the empty search text, because
// with both empty the answer is 0 and not start.
int32_t inStr(int32_t start, const std::string& text, const std::string& find) {
    const std::u32string t = toCodePoints(text), f = toCodePoints(find);
    if (t.empty()) return 0;
    if (f.empty()) return static_cast<size_t>(start) <= t.size() + 1 ? start : 0;
    if (static_cast<size_t>(start - 1) > t.size()) return 0;
    const size_t at = t.find(f, static_cast<size_t>(start - 1));
    return at == std::u32string::npos ? 0 : static_cast<int32_t>(at + 1);
}

std::string replace(const std::string& text, const std::string& find, const std::string& with, int32_t start, int32_t count) {
    std::u32string t = toCodePoints(text);
    if (static_cast<size_t>(start) > t.size()) return {};
    t.erase(0, static_cast<size_t>(start - 1));
    const std::u32string f = toCodePoints(find), r = toCodePoints(with);
    // An empty search text must leave here: find would match at pos each time without moving on,
    // and with a count of -1 the loop would not end.
    if (f.empty() || count == 0) return fromCodePoints(t);
    std::u32string out;
    size_t pos = 0;
    for (int32_t done = 0; count == -1 || done < count; ++done) {
        const size_t at = t.find(f, pos);
        if (at == std::u32string::npos) break;
        out.append(t, pos, at - pos);
        out += r;
        // Goes on behind the match, so the inserted text is not searched again.
        pos = at + f.size();
    }
    out.append(t, pos, std::u32string::npos);
    return fromCodePoints(out);
}

} // namespace model

TEST(Utf8, TextFunctionsAgreeWithWorkingOnCharacters) {
    // Pieces may join into something new: E4 B8 followed by B8 is one valid character, while
    // either piece alone is not.
    const std::vector<std::string> pieces = {"a", "b", ".", "零", "壹", "元", "\xF0\x9F\x98\x80", "\xB8", "\xE4\xB8",
                                             "\xC0\xAF", "\xED\xA0\x80", "\xFF", "ab", "零元"};
    // The fixed seed and plain remainders, rather than a library distribution, give the same cases
    // on every run, so a failing round can be repeated.
    std::mt19937 random(12345);
    auto text = [&](int most) {
        std::string t;
        for (int n = static_cast<int>(random() % static_cast<unsigned>(most + 1)); n > 0; --n) t += pieces[random() % pieces.size()];
        return t;
    };
    for (int round = 0; round < 4000; ++round) {
        const std::string t = text(10), f = text(2), r = text(2);
        const std::u32string cps = toCodePoints(t);
        // Start runs from 1 to 14 and length from 0 to 5. Start often lies past the end, but
        // neither value is one the functions refuse, as the models have no error cases.
        const int32_t start = static_cast<int32_t>(random() % 14) + 1, length = static_cast<int32_t>(random() % 6);
        SCOPED_TRACE(testing::PrintToString(t) + " " + testing::PrintToString(f) + " start " + std::to_string(start));
        ASSERT_EQ(Len(t), static_cast<int32_t>(cps.size()));
        ASSERT_EQ(Mid(t, start, length), model::cut(cps, static_cast<size_t>(start - 1), static_cast<size_t>(length)));
        ASSERT_EQ(Mid(t, start), model::cut(cps, static_cast<size_t>(start - 1)));
        ASSERT_EQ(Left(t, length), model::cut(cps, 0, static_cast<size_t>(length)));
        // The minimum keeps the subtraction from wrapping below zero: 5 characters from the right
        // of a 3-character text start at 0.
        ASSERT_EQ(Right(t, length), model::cut(cps, cps.size() - std::min(cps.size(), static_cast<size_t>(length))));
        ASSERT_EQ(InStr(start, t, f), model::inStr(start, t, f));
        const std::u32string fcps = toCodePoints(f);
        // An empty search text is expected at the last character, so "abc" gives 3; a real match
        // is zero-based and gets one added.
        const size_t last = fcps.empty() ? cps.size() : cps.rfind(fcps);
        ASSERT_EQ(InStrRev(t, f), t.empty() ? 0 : last == std::u32string::npos ? 0 : static_cast<int32_t>(fcps.empty() ? last : last + 1));
        // From -1 to 2: no limit, nothing replaced, or one or two replacements.
        const int32_t count = static_cast<int32_t>(random() % 4) - 1;
        ASSERT_EQ(Replace(t, f, r, start, count), model::replace(t, f, r, start, count));
    }
}

} // namespace
