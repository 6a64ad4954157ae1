/*
 * Supplies macro source as test data: one fixed standard module and, for a set of field types, the
 * event procedures of a control named after its field. The event code is kept as lines with
 * placeholders. eventTemplates() builds that table once out of shared blocks strung together by
 * join(), and eventText() fills in a field's name and group and returns text to append to a code
 * module. The event lines call procedures that the standard module declares, so both belong in one
 * project.
 */
#pragma once
// Macro code the interpreter must run as the template workbook carries it: a standard module
// that forwards to the workbook's automation object, and the event procedures the field
// generator writes for each field type, word for word with their odd blanks and cases.

#include <string>
#include <vector>

namespace qxtest {

/// The automation class the template's macros create.
inline constexpr const char* kVoucherProgId = "QXRVCH.QXRVoucher";
inline constexpr const char* kVoucherClsid = "{2271E6C9-6B52-44E3-8BA3-1916B18303FB}";

/// A standard module of the template workbook: one public procedure per callback of the
/// generated code and per cell-menu command, each forwarding to the one automation object.
inline const char* kStandardModule = R"(Option Explicit
' The one automation object of the workbook, made on first use.
Public QXR As Object

Private Sub Attach()
    If QXR Is Nothing Then Set QXR = CreateObject("QXRVCH.QXRVoucher")
End Sub

Public Sub CaldShow()
    Attach
    QXR.CaldForm_Load
End Sub

Public Sub MoneyShow()
    Attach
    QXR.MoneyForm_Load
End Sub

Public Sub AcctShow(ByVal sType As String)
    Attach
    QXR.sAcctType = sType
    QXR.AcctForm_Load
End Sub

Public Sub BankShow(ByVal sType As String)
    Attach
    QXR.sAcctType = sType
    QXR.BankForm_Load
End Sub

Public Sub ListShow(ByVal sName As String)
    Attach
    QXR.sListName = sName
    QXR.ListForm_Load
End Sub

Public Sub ManualFormat(name As String, key As Object, ByVal addkey As Integer)
    Attach
    Call QXR.ManualFormat(name, key, addkey)
End Sub

Public Sub SyncText(tName As String)
    Attach
    QXR.SyncText tName
End Sub

Public Sub InTxb(ByVal name As String)
    Attach
    QXR.InTxb name
End Sub

Public Sub OutTxb(ByVal name As String)
    Attach
    QXR.OutTxb name
End Sub

Public Sub ChkTxb(ByVal name As String)
    Attach
    QXR.ChkTxb name
End Sub

Public Sub SumAmount(name As String)
    Attach
    QXR.SumAmount name
End Sub

Public Sub CheckZfmm(name As String, iType As Integer)
    Attach
    Call QXR.CheckZfmm(name, iType)
End Sub

Public Sub FillZfmm(grpid As Integer)
    Attach
    QXR.FillZfmm grpid
End Sub

Public Sub Radio(strRadio As String)
    Attach
    QXR.Radio strRadio
End Sub

Public Sub LockS()
    Attach
    QXR.LockS
End Sub

Public Sub UnlockS()
    Attach
    QXR.UnlockS
End Sub

Public Sub AddTxb()
    Attach
    QXR.AddTxb
End Sub

Public Sub HidePic()
    Attach
    QXR.HidePic
End Sub

Public Sub ShowPic()
    Attach
    QXR.ShowPic
End Sub
)";

/// One field type's event template; "{name}" stands for the field's full name, "{group}" for
/// its group number.
struct EventTemplate {
    // Stands between underscores in the sample name. A search for it should include both
    // underscores: "dx" alone is also found in "大写金额_dxje_1", while "_dx_" is not.
    const char* typeCode;
    // A full field name of this type, fit to be passed to eventText() as `name`.
    const char* sampleName;
    // Kept without line ends, which eventText() adds. Blanks at the end of a line are part of the
    // data and must survive editing.
    std::vector<std::string> lines;
};

// Appends the blocks in the order given and copies their strings, so a shared block such as
// `change` can go into many entries. A single line must be a block too, hence the braces in {"End
// Sub"}.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> blocks) {
    std::vector<std::string> all;
    for (const auto& b : blocks) all.insert(all.end(), b.begin(), b.end());
    return all;
}

// The reference stays valid until the program ends, because the table is a local static filled on
// the first call. The blocks before it are ordinary locals, built again on each call and used for
// the table just that once.
inline const std::vector<EventTemplate>& eventTemplates() {
    // Opens a procedure without closing it: the entry that uses it must add the body and "End
    // Sub".
    const std::vector<std::string> dblClickHead = {"Private Sub {name}_DblClick(ByVal Cancel As MSForms.ReturnBoolean)"};
    // Also left open, but it already holds the ManualFormat call, so an entry with nothing more to
    // do on a key adds just {"End Sub"}.
    const std::vector<std::string> keyDownHead = {
        "Private Sub {name}_KeyDown(ByVal KeyCode As MSForms.ReturnInteger, ByVal Shift As Integer)",
        "Call ManualFormat(\"{name}\", KeyCode, Shift)"};
    // A whole procedure, like gotFocus and lostFocus below, so it can stand anywhere between two
    // others. The blank before the bracket and the one after it are intended.
    const std::vector<std::string> change = {"Private Sub {name}_Change()", "Call SyncText (\"{name}\") ", "End Sub"};
    const std::vector<std::string> gotFocus = {"Private Sub {name}_GotFocus()", "Call InTxb(\"{name}\") ", "End Sub"};
    const std::vector<std::string> lostFocus = {"Private Sub {name}_LostFocus()", "Call OutTxb(\"{name}\") ", "End Sub"};
    // Gives the pick-list fields their common shape: Enter (key code 13) and a double click make
    // the same `call`. The double click also cancels the default action and puts the caret at the
    // start. `changeBlock` must be a whole procedure, as it follows an "End Sub".
    auto party = [&](const std::string& call, const std::vector<std::string>& changeBlock) {
        return join({keyDownHead, {"If KeyCode = 13 Then", call, "End If", "End Sub"}, dblClickHead,
                     {call, "Cancel = True", "{name}.SelStart = 0 ", "End Sub"}, changeBlock, gotFocus, lostFocus});
    };
    // Differs from `change` by the ChkTxb call, which runs after SyncText.
    const std::vector<std::string> accountChange = {"Private Sub {name}_Change()", "Call SyncText (\"{name}\") ",
                                                    "Call ChkTxb (\"{name}\") ", "End Sub"};
    // Spelling differs between entries on purpose: "Private sub" in the first, a blank before a
    // comma, and a Change procedure in the last that lacks the blanks of `change`. Folding such
    // lines into the shared blocks would change the text under test.
    static const std::vector<EventTemplate> all = {
        {"Xnian", "年_Xnian_1",
         join({{"Private sub {name}_DblClick(ByVal Cancel As MSForms.ReturnBoolean)", "Call CaldShow", "End Sub",
                "Private sub {name}_KeyDown(ByVal KeyCode As MSForms.ReturnInteger, ByVal Shift As Integer)",
                "Call ManualFormat(\"{name}\" , KeyCode, Shift)", "If KeyCode = 13 Then Call CaldShow", "End Sub"},
               change, gotFocus, lostFocus})},
        {"fkrmc", "付款人全称_fkrmc_1", party("Call AcctShow (\"fk\")", change)},
        {"skhh", "收款行行号_skhh_2", party("Call BankShow (\"sk\")", change)},
        {"fkrzh", "付款人账号_fkrzh_1", party("Call AcctShow (\"fk\")", accountChange)},
        {"X11", "元_X11_10_1",
         join({dblClickHead, {"Call MoneyShow", "End Sub"}, keyDownHead, {"End Sub"}, change, gotFocus, lostFocus})},
        {"dxje", "大写金额_dxje_1",
         join({dblClickHead, {"Call MoneyShow", "End Sub"}, keyDownHead,
               {"If KeyCode = 13 Then", "Call MoneyShow", "End If", "End Sub"}, change, gotFocus, lostFocus})},
        {"mxje", "明细金额_mxje_3",
         join({{"Private Sub {name}_Change()", "Call SumAmount(\"{name}\")", "End Sub"}, keyDownHead, {"End Sub"},
               gotFocus, lostFocus})},
        {"hjje", "合计金额_hjje_1", join({keyDownHead, {"End Sub"}, change, gotFocus, lostFocus})},
        {"Z16", "支付密码1_Z16_1_3",
         join({dblClickHead, {"FillZfmm ({group})", "End Sub"}, keyDownHead, {"End Sub"}, change, gotFocus, lostFocus})},
        {"zfmm", "支付密码_zfmm_1",
         join({{"Private Sub {name}_Change()", "Call CheckZfmm(\"{name}\", 0)", "Call SyncText (\"{name}\") ", "End Sub",
                "Private Sub {name}_LostFocus()", "Call OutTxb(\"{name}\") ", "Call CheckZfmm(\"{name}\", 1)", "End Sub"},
               keyDownHead, {"End Sub"}, gotFocus})},
        {"dx", "现金_dx_1_1",
         join({dblClickHead, {"Call Radio(\"{name}\")", "End Sub"}, keyDownHead, {"End Sub"}, change, gotFocus,
               lostFocus})},
        {"list", "用途_list_2",
         join({dblClickHead, {"Call ListShow (\"{name}\")", "End Sub"}, keyDownHead, {"End Sub"},
               {"Private Sub {name}_Change()", "Call SyncText(\"{name}\")", "End Sub"}, gotFocus, lostFocus})},
    };
    return all;
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again: "a" to "aa" turns "aba" into "aabaa". `from` must not be empty, since an empty
// text is found at every position and the loop would not end.
inline std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

/// The event text the generator appends for the field `name` (group `group`): every line
/// preceded by CR LF.
inline std::string eventText(const EventTemplate& t, const std::string& name, const std::string& group = "1") {
    // The name goes in before the group, so a name containing "{group}" would have that part
    // replaced as well. With group "3" the line "FillZfmm ({group})" becomes "FillZfmm (3)". No
    // line end follows the last line; the next field's text brings its own.
    std::string text;
    for (const std::string& line : t.lines) text += "\r\n" + replaceAll(replaceAll(line, "{name}", name), "{group}", group);
    return text;
}

} // namespace qxtest
