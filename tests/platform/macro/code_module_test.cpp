#include "platform/macro/code_module.h"

#include <gtest/gtest.h>

#include "support/vb_expect.h"

namespace {

using macro::CodeModule;

// A document module as the field generator leaves it: a declaration, then procedures each
// with the blank line the generated text puts before it, one with a comment above it.
const char* kModule =
    "Option Explicit\r\n"                                   // 1
    "\r\n"                                                  // 2
    "Private Sub A_1_DblClick(ByVal Cancel As MSForms.ReturnBoolean)\r\n"  // 3
    "Call CaldShow\r\n"                                     // 4
    "End Sub\r\n"                                           // 5
    "\r\n"                                                  // 6
    "' the key handler\r\n"                                 // 7
    "Private sub A_1_KeyDown(ByVal KeyCode As MSForms.ReturnInteger, ByVal Shift As Integer)\r\n"  // 8
    "If KeyCode = 13 Then Call CaldShow\r\n"                // 9
    "End Sub\r\n"                                           // 10
    "Private Sub A_1_Change()\r\n"                          // 11
    "End Sub";                                              // 12

TEST(CodeModuleTest, LinesAreCountedReadAndSplitAtEveryLineBreak) {
    CodeModule m;
    EXPECT_EQ(m.CountOfLines(), 0);
    m.setText(kModule);
    EXPECT_EQ(m.CountOfLines(), 12);
    EXPECT_EQ(m.Lines(4, 1), "Call CaldShow");
    EXPECT_EQ(m.Lines(4, 2), "Call CaldShow\r\nEnd Sub");
    EXPECT_EQ(m.Lines(12, 5), "End Sub") << "lines past the end are left out";
    EXPECT_EQ(m.text(), kModule);
    EXPECT_VB_ERROR(m.Lines(0, 1), vb::Err::InvalidCall);

    EXPECT_EQ(macro::splitLines("a\nb\rc\r\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(macro::splitLines(""), std::vector<std::string>{""});
}

TEST(CodeModuleTest, ProcedureLinesTakeInTheBlankAndCommentLinesAboveThem) {
    CodeModule m;
    m.setText(kModule);
    struct Case {
        const char* name;
        int start, count, body;
    };
    const Case cases[] = {
        {"A_1_DblClick", 2, 4, 3},   // the blank line after the declarations belongs to it
        {"a_1_keydown", 6, 5, 8},    // blank and comment above; names ignore case; "sub" in lower case
        {"A_1_Change", 11, 2, 11},   // directly after the previous End Sub: nothing above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m.ProcStartLine(c.name, macro::vbext_pk_Proc), c.start);
        EXPECT_EQ(m.ProcCountLines(c.name, macro::vbext_pk_Proc), c.count);
        EXPECT_EQ(m.ProcBodyLine(c.name, macro::vbext_pk_Proc), c.body);
    }
    EXPECT_VB_ERROR(m.ProcStartLine("A_1_GotFocus", 0), 35);
    EXPECT_VB_ERROR(m.ProcCountLines("A_1_Change", macro::vbext_pk_Get), 35);
}

TEST(CodeModuleTest, DeletingAProcedureByItsLinesTakesItsBlankLineAlong) {
    // What the delete-field form does for each of a field's suffixes.
    CodeModule m;
    m.setText(kModule);
    for (const char* suffix : {"_DblClick", "_KeyDown", "_Change", "_Click"}) {
        std::string name = std::string("A_1") + suffix;
        try {
            m.DeleteLines(m.ProcStartLine(name, 0), m.ProcCountLines(name, 0));
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), 35) << name;
        }
    }
    EXPECT_EQ(m.text(), "Option Explicit");
}

TEST(CodeModuleTest, InsertLinesPutsTextBeforeALineOrAppends) {
    CodeModule m;
    m.setText("a\r\nb");
    m.InsertLines(2, "x\r\ny");
    EXPECT_EQ(m.text(), "a\r\nx\r\ny\r\nb");
    // The generator's event text starts with CR LF: the first inserted line is empty.
    m.InsertLines(m.CountOfLines() + 1, "\r\nPrivate Sub F_Change()\r\nEnd Sub");
    EXPECT_EQ(m.CountOfLines(), 7);
    EXPECT_EQ(m.Lines(5, 3), "\r\nPrivate Sub F_Change()\r\nEnd Sub");
    m.InsertLines(100, "");
    EXPECT_EQ(m.CountOfLines(), 8) << "an empty text is one empty line";
    EXPECT_EQ(m.Lines(8, 1), "");
    EXPECT_VB_ERROR(m.InsertLines(0, "z"), vb::Err::InvalidCall);
}

TEST(CodeModuleTest, DeleteLinesRefusesLinesThatDoNotExist) {
    CodeModule m;
    m.setText("a\r\nb\r\nc");
    m.DeleteLines(2);
    EXPECT_EQ(m.text(), "a\r\nc");
    EXPECT_VB_ERROR(m.DeleteLines(2, 2), vb::Err::InvalidCall);
    EXPECT_VB_ERROR(m.DeleteLines(0, 1), vb::Err::InvalidCall);
    m.DeleteLines(1, m.CountOfLines());
    EXPECT_EQ(m.CountOfLines(), 0);
}

TEST(CodeModuleTest, EditsChangeTheRevision) {
    CodeModule m;
    uint64_t r0 = m.revision();
    m.InsertLines(1, "x");
    uint64_t r1 = m.revision();
    m.DeleteLines(1);
    EXPECT_LT(r0, r1);
    EXPECT_LT(r1, m.revision());
}

TEST(CodeModuleTest, MembersAreReachedLateBound) {
    CodeModule m;
    vb::Variant line(int16_t(1)), text("Sub S()\r\nEnd Sub"), name("S"), kind(int16_t(0));
    m.invoke("InsertLines", vb::CallKind::Method, {&line, &text});
    EXPECT_EQ(m.invoke("countoflines", vb::CallKind::Get, {}).toLong(), 2);
    EXPECT_EQ(m.invoke("ProcCountLines", vb::CallKind::Get, {&name, &kind}).toLong(), 2);
    EXPECT_EQ(m.invoke("Lines", vb::CallKind::Get, {&line, &line}).toString(), "Sub S()");
}

} // namespace
