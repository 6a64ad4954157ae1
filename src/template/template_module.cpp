#include "template/template_module.h"

#include <vector>

namespace voucher_template {

namespace {

// A forwarder: a public procedure of the workbook that hands its call on to the automation
// object, setting the property the opening method reads just before the call.
struct Forwarder {
    const char* head;     // the procedure's name and parameter list
    const char* setting;  // "" or a property assignment made right before the call
    const char* call;     // the call on the object
};

// The procedures the generated event code calls unqualified, the five cell-menu macros and the
// tool buttons' macros. ManualFormat passes the key code object on unchanged; CheckZfmm and
// FillZfmm take their numbers as the generated code writes them.
const Forwarder kForwarders[] = {
    {"CaldShow()", "", "QXR.CaldForm_Load"},
    {"MoneyShow()", "", "QXR.MoneyForm_Load"},
    {"AcctShow(ByVal sType As String)", "QXR.sAcctType = sType", "QXR.AcctForm_Load"},
    {"BankShow(ByVal sType As String)", "QXR.sAcctType = sType", "QXR.BankForm_Load"},
    {"ListShow(ByVal sName As String)", "QXR.sListName = sName", "QXR.ListForm_Load"},
    {"ManualFormat(name As String, KeyCode As Object, ByVal Shift As Integer)", "",
     "Call QXR.ManualFormat(name, KeyCode, Shift)"},
    {"SyncText(tName As String)", "", "QXR.SyncText tName"},
    {"InTxb(ByVal name As String)", "", "QXR.InTxb name"},
    {"OutTxb(ByVal name As String)", "", "QXR.OutTxb name"},
    {"ChkTxb(ByVal name As String)", "", "QXR.ChkTxb name"},
    {"SumAmount(name As String)", "", "QXR.SumAmount name"},
    {"CheckZfmm(name As String, iType As Integer)", "", "Call QXR.CheckZfmm(name, iType)"},
    {"FillZfmm(grpid As Integer)", "", "QXR.FillZfmm grpid"},
    {"Radio(strRadio As String)", "", "QXR.Radio strRadio"},
    {"LockS()", "", "QXR.LockS"},
    {"UnlockS()", "", "QXR.UnlockS"},
    {"AddTxb()", "", "QXR.AddTxb"},
    {"HidePic()", "", "QXR.HidePic"},
    {"ShowPic()", "", "QXR.ShowPic"},
    {"DiryShow()", "", "QXR.DiryForm_Load"},
    {"AjstShow()", "", "QXR.AjstForm_Load"},
    {"TxbClear()", "", "QXR.TxbClear"},
    {"PrintBT()", "", "QXR.PrintBT"},
    // What the workbook's events and its other buttons run (see the ThisWorkbook module).
    {"凭证影像_Click()", "", "QXR.凭证影像_Click"},
    {"PageSet()", "", "QXR.PageSet"},
    {"NewSheet()", "", "QXR.NewSheet"},
    {"SyncSht()", "", "QXR.SyncSht"},
    {"SyncShtName(ByVal sCodeName As String, ByVal sSheetName As String)", "",
     "QXR.SyncShtName sCodeName, sSheetName"},
    {"Display(ByVal b As Boolean)", "", "QXR.Display b"},
};

// What the workbook does when it opens: the start screen comes and goes, the caption and
// document properties are stamped, and the cell menu gets the system's submenu.
const char* const kStartUp[] = {"QXR.WelcForm_Load", "QXR.WelcForm_UnLoad", "QXR.CopyRight", "QXR.MouseRKey"};

std::string join(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    return text;
}

} // namespace

std::string standardModuleText() {
    std::vector<std::string> lines = {
        "' The workbook's procedures: each hands its call on to the one voucher object.",
        "Public QXR As Object",
        "",
        "Private Sub Attach()",
        "    If QXR Is Nothing Then Set QXR = CreateObject(\"QXRVCH.QXRVoucher\")",
        "End Sub",
    };
    for (const Forwarder& f : kForwarders) {
        lines.push_back("");
        lines.push_back(std::string("Public Sub ") + f.head);
        lines.push_back("    Attach");
        if (*f.setting) lines.push_back(std::string("    ") + f.setting);
        lines.push_back(std::string("    ") + f.call);
        lines.push_back("End Sub");
    }
    lines.push_back("");
    lines.push_back("Public Sub StartUp()");
    lines.push_back("    Attach");
    for (const char* call : kStartUp) lines.push_back(std::string("    ") + call);
    lines.push_back("End Sub");
    return join(lines);
}

// The workbook's events, as a clerk and an administrator expect them: a worksheet inserted
// through the host is named as a new voucher (or goes again when no name is given); switching
// to a voucher whose D2 names another offers to copy that voucher's fields; a sheet renamed on
// its tab takes its common-information rows along; closing gives the window its bars back.
std::string thisWorkbookText() {
    return join({"Private Sub Workbook_Open()", "    StartUp", "End Sub", "",
                 "Private Sub Workbook_NewSheet(ByVal Sh As Object)", "    NewSheet", "End Sub", "",
                 "Private Sub Workbook_SheetActivate(ByVal Sh As Object)", "    SyncSht", "End Sub", "",
                 "Private Sub Workbook_SheetRename(ByVal Sh As Object, ByVal OldName As String)",
                 "    SyncShtName Sh.CodeName, OldName", "End Sub", "",
                 "Private Sub Workbook_BeforeClose(Cancel As Boolean)", "    Display True", "End Sub"});
}

} // namespace voucher_template
