#include "platform/host/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

using Lines = std::vector<std::string>;

struct LayoutCase {
    const char* what;
    std::string text;
    double size;
    double width;
    WrapMode mode;
    Lines expected;
};

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, GivesTheLines) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(layoutLines(c.text, c.size, c.width, c.mode), c.expected) << c.what;
    EXPECT_EQ(lineCount(c.text, c.size, c.width, c.mode), static_cast<int>(c.expected.size())) << c.what;
}

// At size 10 a half-width character is 5 points wide and a full-width one 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTest,
    testing::Values(
        LayoutCase{"empty text is one line", "", 10, 100, WrapMode::Wrap, {""}},
        LayoutCase{"single line ignores width", "付款人全称付款人全称", 10, 20, WrapMode::SingleLine,
                   {"付款人全称付款人全称"}},
        LayoutCase{"single line keeps breaks in its one line", "a\nb", 10, 100, WrapMode::SingleLine, {"a\nb"}},
        LayoutCase{"fits exactly", "abcd", 10, 20, WrapMode::Wrap, {"abcd"}},
        LayoutCase{"word moves whole to the next line", "ab cd", 10, 20, WrapMode::Wrap, {"ab ", "cd"}},
        LayoutCase{"blank at the wrap hangs", "abcd efgh", 10, 20, WrapMode::Wrap, {"abcd ", "efgh"}},
        LayoutCase{"long word breaks anywhere", "abcdefghij", 10, 20, WrapMode::Wrap, {"abcd", "efgh", "ij"}},
        LayoutCase{"long word fills the line it starts on", "a bcdefgh", 10, 20, WrapMode::Wrap, {"a bc", "defg", "h"}},
        LayoutCase{"CJK breaks between any two", "付款人全称", 10, 25, WrapMode::Wrap, {"付款", "人全", "称"}},
        LayoutCase{"CJK then digits", "付款人账号1", 10, 50, WrapMode::Wrap, {"付款人账号", "1"}},
        LayoutCase{"yen sign is full width", "￥868686.00", 10, 50, WrapMode::Wrap, {"￥", "868686.00"}},
        LayoutCase{"at least one character a line", "付款", 10, 3, WrapMode::Wrap, {"付", "款"}},
        LayoutCase{"CRLF, LF and CR break", "a\r\nb\nc\rd", 10, 100, WrapMode::Wrap, {"a", "b", "c", "d"}},
        LayoutCase{"trailing break gives an empty line", "ab\n", 10, 100, WrapMode::Wrap, {"ab", ""}},
        LayoutCase{"breaks only: no wrapping", "abcdefgh\nij", 10, 10, WrapMode::BreaksOnly, {"abcdefgh", "ij"}},
        LayoutCase{"half sizes", "abcdefg", 8.5, 17, WrapMode::Wrap, {"abcd", "efg"}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return "case" + std::to_string(info.index); });

TEST(CharAdvance, HalfAndFullWidth) {
    const struct {
        char32_t c;
        double advance;
    } cases[] = {
        {U'a', 6}, {U'8', 6}, {U' ', 6}, {U'.', 6}, {U'\uFF71', 6},   // half-width katakana
        {U'付', 12}, {U'￥', 12}, {U'\uFF21', 12}, {U'、', 12}, {U'가', 12}, {U'\U00020000', 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(charAdvance(c.c, 12), c.advance) << static_cast<uint32_t>(c.c);
    EXPECT_EQ(textWidth("￥12.5付", 10), 10 + 4 * 5 + 10);
}

TEST(FieldTextWidth, MarginsComeOffTheControlWidth) {
    EXPECT_EQ(fieldTextWidth(60, false), 60 - 2 * kFieldInnerMargin);
    EXPECT_EQ(fieldTextWidth(60, true), 60 - 2 * kFieldInnerMargin - kSelectionMarginWidth);
    EXPECT_EQ(fieldTextWidth(3, true), 0);
}

// What fitting a field's font needs of the model: a short text stays on one line up to the
// largest size, and some text wraps to exactly two lines at every size the fitting tries.
TEST(FitFontNeeds, OneLineAndTwoLinesAtEverySize) {
    const double oneLineWidth = fieldTextWidth(32, false);
    const double twoLineWidth = fieldTextWidth(60, false);
    for (double size = 8; size <= 12; size += 0.5) {
        EXPECT_EQ(lineCount("2012", size, oneLineWidth, WrapMode::Wrap), 1) << size;
        EXPECT_EQ(lineCount("付款人账号付款人", size, twoLineWidth, WrapMode::Wrap), 2) << size;
    }
}

} // namespace
} // namespace host
