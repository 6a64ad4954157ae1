/*
 * Pins the text of the event procedures that are generated for a field from nothing but its name.
 * EventLines picks the procedures by the type code inside the name and returns them line by line;
 * EventText joins the same lines into the form that goes into a code module. Most expectations are
 * exact strings, so uneven blanks and letter case in the generated lines count as part of the
 * result. The tests need no host or workbook, because both functions work on strings alone.
 */
#include "designer/event_code.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using designer::EventLines;
using designer::EventText;

// Counts procedure headers only; calls inside a body do not start with "Private". Both spellings
// of Sub are accepted because date fields use the lower-case one for some of their procedures.
int countProcedures(const std::vector<std::string>& lines, const std::string& suffix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return (l.rfind("Private Sub ", 0) == 0 || l.rfind("Private sub ", 0) == 0) &&
               l.find(suffix) != std::string::npos;
    }));
}

// Enter (key code 13) and a double-click both lead to AcctShow with "fk". The whole list is
// compared, so the order of the procedures and the blanks at some line ends matter too.
TEST(EventCode, AccountNumberFieldGetsEnterTestDoubleClickAndLengthCheck) {
    const std::vector<std::string> expected = {
        "Private Sub 付款人账号_fkrzh_1_KeyDown(ByVal KeyCode As MSForms.ReturnInteger, ByVal Shift As Integer)",
        "Call ManualFormat(\"付款人账号_fkrzh_1\", KeyCode, Shift)",
        "If KeyCode = 13 Then",
        "Call AcctShow (\"fk\")",
        "End If",
        "End Sub",
        "Private Sub 付款人账号_fkrzh_1_DblClick(ByVal Cancel As MSForms.ReturnBoolean)",
        "Call AcctShow (\"fk\")",
        "Cancel = True",
        "付款人账号_fkrzh_1.SelStart = 0 ",
        "End Sub",
        "Private Sub 付款人账号_fkrzh_1_Change()",
        "Call SyncText (\"付款人账号_fkrzh_1\") ",
        "Call ChkTxb (\"付款人账号_fkrzh_1\") ",
        "End Sub",
        "Private Sub 付款人账号_fkrzh_1_GotFocus()",
        "Call InTxb(\"付款人账号_fkrzh_1\") ",
        "End Sub",
        "Private Sub 付款人账号_fkrzh_1_LostFocus()",
        "Call OutTxb(\"付款人账号_fkrzh_1\") ",
        "End Sub",
    };
    EXPECT_EQ(EventLines("付款人账号_fkrzh_1"), expected);
}

// Exactly two headers have the lower-case "sub", the double-click and the key-down.
TEST(EventCode, DateFieldsKeepTheirLowerCaseSubAndBlankBeforeComma) {
    auto lines = EventLines("年_Xnian_1");
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Private sub 年_Xnian_1_DblClick(ByVal Cancel As MSForms.ReturnBoolean)");
    EXPECT_EQ(lines[1], "Call CaldShow");
    EXPECT_EQ(lines[3], "Private sub 年_Xnian_1_KeyDown(ByVal KeyCode As MSForms.ReturnInteger, ByVal Shift As Integer)");
    EXPECT_EQ(lines[4], "Call ManualFormat(\"年_Xnian_1\" , KeyCode, Shift)");
    EXPECT_EQ(lines[5], "If KeyCode = 13 Then Call CaldShow");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.rfind("Private sub ", 0) == 0; }), 2);
}

// The last number of the name is the group and the one before it the cell, so cell 1 of group 3
// passes 3.
TEST(EventCode, PasswordCellCallsFillWithItsGroupUnquotedAndWithoutCall) {
    auto lines = EventLines("支付密码1_Z16_1_3");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "FillZfmm (3)");
}

// The SyncText line has no blank before the bracket and none at its end, unlike the one other
// fields get.
TEST(EventCode, ListFieldPassesItsFullNameAndHasItsOwnChangeText) {
    auto lines = EventLines("用途_list_2");
    EXPECT_EQ(lines[1], "Call ListShow (\"用途_list_2\")");
    auto change = std::find(lines.begin(), lines.end(), "Private Sub 用途_list_2_Change()");
    ASSERT_NE(change, lines.end());
    EXPECT_EQ(*(change + 1), "Call SyncText(\"用途_list_2\")");
}

// Which procedures each kind of field gets: every field key-down, change, focus in and out;
// all but detail amounts, totals and whole passwords a double-click.
TEST(EventCode, ProceduresPerTypeCode) {
    struct Case {
        const char* name;
        int dblClick;
    };
    const Case cases[] = {
        {"月_Dyue_2", 1},         {"收款人全称_skrmc_1", 1}, {"收款行行号_skhh_1", 1}, {"万_X11_6_1", 1},
        {"小写金额_xxje_1", 1},   {"大写金额_dxje_1", 1},   {"明细金额_mxje_1", 0},  {"合计金额_hjje_1", 0},
        {"支付密码_zfmm_1", 0},   {"现金_dx_1_1", 1},       {"用途_list_1", 1},
    };
    for (const Case& c : cases) {
        auto lines = EventLines(c.name);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(countProcedures(lines, "_DblClick("), c.dblClick);
        EXPECT_EQ(countProcedures(lines, "_KeyDown("), 1);
        EXPECT_EQ(countProcedures(lines, "_Change()"), 1);
        EXPECT_EQ(countProcedures(lines, "_GotFocus()"), 1);
        EXPECT_EQ(countProcedures(lines, "_LostFocus()"), 1);
    }
}

// With no double-click procedure, the change procedure comes first. The count of zero looks for
// the copying line exactly as other fields have it, blanks included.
TEST(EventCode, DetailAmountSumsInsteadOfCopying) {
    auto lines = EventLines("明细金额_mxje_2");
    EXPECT_EQ(lines[0], "Private Sub 明细金额_mxje_2_Change()");
    EXPECT_EQ(lines[1], "Call SumAmount(\"明细金额_mxje_2\")");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Call SyncText (\"明细金额_mxje_2\") "), 0);
}

// The second argument of CheckZfmm tells the two moments apart: 0 while typing, 1 on leaving. On
// change the check comes before the copying; on leaving it comes after OutTxb.
TEST(EventCode, WholePasswordChecksOnChangeAndOnLeaving) {
    auto lines = EventLines("支付密码_zfmm_1");
    const std::vector<std::string> head = {
        "Private Sub 支付密码_zfmm_1_Change()",     "Call CheckZfmm(\"支付密码_zfmm_1\", 0)",
        "Call SyncText (\"支付密码_zfmm_1\") ",    "End Sub",
        "Private Sub 支付密码_zfmm_1_LostFocus()", "Call OutTxb(\"支付密码_zfmm_1\") ",
        "Call CheckZfmm(\"支付密码_zfmm_1\", 1)",  "End Sub",
    };
    // Without this stop, a shorter result would make the next line read past the end of the
    // vector.
    ASSERT_GE(lines.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
}

TEST(EventCode, TextPrecedesEveryLineWithCrLf) {
    std::string text = EventText("合计金额_hjje_1");
    auto lines = EventLines("合计金额_hjje_1");
    std::string expected;
    for (auto& l : lines) expected += "\r\n" + l;
    EXPECT_EQ(text, expected);
    // Keeps the comparison above from passing on nothing: if no lines came back, both texts would
    // be empty and equal.
    EXPECT_EQ(text.rfind("\r\n", 0), 0u);
}

// An unknown type code and a name with no type code at all both give empty results, not an error.
TEST(EventCode, UnknownTypeCodeHasNoTemplate) {
    EXPECT_TRUE(EventLines("备注_bz_1").empty());
    EXPECT_EQ(EventText("TextBox1"), "");
}

} // namespace
