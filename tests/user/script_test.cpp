// Splitting and checking script lines before anything runs.

#include "user/script.h"

#include <gtest/gtest.h>

#include "user/script_error.h"
#include "user/verbs.h"

namespace {

using user::parseScript;

TEST(ScriptWords, QuotesCommentsAndEscapes) {
    auto words = user::splitWords(R"(  type "付款人 全称" a#b "say \"hi\"\n" # the rest is a comment)");
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[0].text, "type");
    EXPECT_FALSE(words[0].quoted);
    EXPECT_EQ(words[1].text, "付款人 全称");
    EXPECT_TRUE(words[1].quoted);
    EXPECT_EQ(words[2].text, "a#b");  // only a word that starts with # begins a comment
    EXPECT_EQ(words[3].text, "say \"hi\"\n");
    EXPECT_TRUE(user::splitWords("   # nothing but a comment").empty());
    auto empty = user::splitWords(R"(input "")");
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[1].text, "");
    EXPECT_TRUE(empty[1].quoted);
}

TEST(Script, KeepsActingLinesWithTheirNumbersAndText) {
    user::Script s = parseScript("\xEF\xBB\xBF# fill a voucher\r\n\r\nactivate 电汇凭证\r\n"
                                 "  in frmModel select lstRows 1 3   # two rows\n"
                                 "input-cancel\n",
                                 "fill.txt");
    EXPECT_EQ(s.name, "fill.txt");
    ASSERT_EQ(s.lines.size(), 3u);
    EXPECT_EQ(s.lines[0].number, 3);
    EXPECT_EQ(s.lines[0].verb, user::findVerb("activate"));
    EXPECT_EQ(s.lines[0].arg(0), "电汇凭证");
    EXPECT_EQ(s.lines[1].number, 4);
    EXPECT_EQ(s.lines[1].text, "in frmModel select lstRows 1 3");
    EXPECT_EQ(s.lines[1].form, "frmModel");
    EXPECT_EQ(s.lines[1].verb, user::findFormVerb("select"));
    EXPECT_EQ(s.lines[1].args.size(), 3u);
    EXPECT_EQ(s.lines[2].verb->answers, user::Dialog::InputBox);
    EXPECT_TRUE(parseScript("", "empty.txt").lines.empty());
}

TEST(Script, VerbsIgnoreLetterCase) {
    user::Script s = parseScript("Answer yes\nPRINT OK\nIN frmX Click\n", "t");
    ASSERT_EQ(s.lines.size(), 3u);
    EXPECT_EQ(s.lines[2].verb, user::findFormVerb("click"));
}

struct BadLine {
    const char* script;
    int line;
    const char* reason;
};

class BadScriptLine : public testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLine, StopsBeforeAnythingRunsNamingTheLine) {
    const BadLine& c = GetParam();
    try {
        parseScript(c.script, "bad.txt");
        FAIL() << "accepted: " << c.script;
    } catch (const user::ScriptError& e) {
        EXPECT_EQ(e.line(), c.line);
        EXPECT_EQ(e.reason(), c.reason);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadScriptLine,
    testing::Values(
        BadLine{"activate 说明\njump 日_Xri_1\n", 2, "unknown action `jump`"},
        BadLine{"type 日_Xri_1\n", 1, "`type` takes FIELD TEXT"},
        BadLine{"type 日_Xri_1 某某 公司\n", 1, "`type` takes FIELD TEXT; quote a text with spaces"},
        BadLine{"\n\ntype 日_Xri_1 \"某某\n", 3, "a quoted text is not closed"},
        BadLine{"type 日_Xri_1 \"某\"某\n", 1, "a quoted text must be followed by a space"},
        BadLine{"input \"a\\qb\"\n", 1, "unknown escape \\q in a quoted text"},
        BadLine{"key 日_Xri_1 Enterr\n", 1, "\"Enterr\" is no key code (a number 0-255 or a name such as Enter)"},
        BadLine{"key 日_Xri_1 300\n", 1, "\"300\" is no key code (a number 0-255 or a name such as Enter)"},
        BadLine{"key 日_Xri_1 13 Hyper\n", 1, "\"Hyper\" is no shift state (0-7, or Shift, Ctrl, Alt joined by +)"},
        BadLine{"answer Maybe\n", 1, "\"Maybe\" is no button (OK, Cancel, Yes or No)"},
        BadLine{"answer\n", 1, "`answer` takes OK|Cancel|Yes|No"},
        BadLine{"print later\n", 1, "\"later\" is no print answer (ok or cancel)"},
        BadLine{"input-cancel now\n", 1, "`input-cancel` takes nothing after it"},
        BadLine{"new-template x\n", 1, "`new-template` takes nothing after it"},
        BadLine{"in frmTest\n", 1, "`in` takes FORM and what to do on it"},
        BadLine{"in frmTest fly CmdOk\n", 1, "unknown form action `fly`"},
        BadLine{"in frmTest select lstRows\n", 1, "`in frmTest select` takes CONTROL ROW..."},
        BadLine{"in frmTest close now\n", 1, "`in frmTest close` takes nothing after it"},
        BadLine{"in frmTest scroll lstRows sideways\n", 1,
                "\"sideways\" is no direction to scroll in (up, down, left or right)"},
        BadLine{"in frmTest scroll lstRows down 0\n", 1,
                "\"0\" is no amount to scroll by (a whole number from 1 to 999999)"},
        BadLine{"in frmTest scroll lstRows down -2\n", 1,
                "\"-2\" is no amount to scroll by (a whole number from 1 to 999999)"},
        BadLine{"in frmTest scroll lstRows\n", 1, "`in frmTest scroll` takes CONTROL up|down|left|right [N]"},
        BadLine{"click 日_Xri_1 -1\n", 1,
                "\"-1\" is no place in the text (the number of characters before the caret, from 0)"},
        BadLine{"in frmTest click txtName end\n", 1,
                "\"end\" is no place in the text (the number of characters before the caret, from 0)"},
        BadLine{"in frmTest select-none lstRows 1\n", 1, "`in frmTest select-none` takes CONTROL; quote a text with spaces"},
        BadLine{"in frmTest key txtName Esc Shift+\n", 1,
                "\"Shift+\" is no shift state (0-7, or Shift, Ctrl, Alt joined by +)"},
        // A text the workbook could not save again must not reach a field.
        BadLine{"activate 说明\ntype 日_Xri_1 \xE6\x97\n", 2, "the line is not UTF-8 text"},
        BadLine{"# \xFF a comment\n", 1, "the line is not UTF-8 text"}));

} // namespace
