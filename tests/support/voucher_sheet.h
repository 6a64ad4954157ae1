#pragma once
// A voucher sheet that behaves as in the template workbook: its fields carry the event code the
// field generator writes for them, in the sheet's document module, and a standard module
// forwards each callback of that code to the workbook's one automation object. Typing into a
// field then runs the add-in's handlers through the macro layer, nested as the change
// procedures re-enter them. Header-only.

#include <memory>
#include <string>
#include <vector>

#include "designer/event_code.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/range.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/macro/code_module.h"
#include "platform/macro/event_router.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"
#include "platform/macro/workbook_macros.h"
#include "support/host_builder.h"
#include "support/voucher_builder.h"

namespace qxtest {

/// The template's forwarders for every callback of the generated event code, in the macro
/// subset. The assistants' openers must be there too: a procedure that names a missing one is
/// refused as a whole.
inline constexpr const char* kForwarderModule = R"(Option Explicit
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
)";

/// The workbook of `host` with a macro project, the forwarders and event routing; fields added
/// through it to any of its sheets get their event code. One per workbook: it attaches a fresh
/// project.
class VoucherSheet {
public:
    explicit VoucherSheet(TestHost& host, const std::string& sheetName = {})
        : host_(host), project_(macro::attachProject(*host.book)), router_(*host.app) {
        project_->addStandardModule("Module1", kForwarderModule);
        if (!sheetName.empty()) host.sheet(sheetName).Activate();
    }

    host::Worksheet& sheet() const { return host_.active(); }

    /// Adds the field to the active sheet with its text set first, then appends its event code,
    /// so that building runs no handler.
    std::shared_ptr<host::OLEObject> add(const FieldSpec& spec) {
        auto o = addField(sheet(), spec);
        // The platform's own access: the host's trust switch guards only code's access.
        macro::CodeModule& code = project_->documentModule(sheet().CodeName())->code();
        code.setText(code.text() + designer::EventText(spec.name));
        return o;
    }
    void addAll(const std::vector<FieldSpec>& specs) {
        for (const auto& s : specs) add(s);
    }

    host::Field& field(const std::string& name) const { return qxtest::field(sheet(), name); }
    std::string text(const std::string& name) const { return field(name).Text(); }
    /// Puts a value into a cell of the active sheet (a rule cell).
    void cell(const std::string& address, const std::string& value) const {
        sheet().Range(address)->setValue(vb::Variant(value));
    }

    macro::VBProject& project() const { return *project_; }

private:
    TestHost& host_;
    std::shared_ptr<macro::VBProject> project_;
    macro::EventRouter router_;
};

} // namespace qxtest
