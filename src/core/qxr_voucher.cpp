#include "core/qxr_voucher.h"

#include "core/library.h"
#include "core/qxr_share.h"
#include "core/voucher_key_argument.h"
#include "core/voucher_slots.h"

namespace {

using com::Args;
using Table = com::DispatchTable<QXRVoucher>;

// A method row whose dispatch id comes from its slot.
Table::Row slotMethod(std::string_view name, std::function<void(QXRVoucher&, const Args&)> body) {
    return com::method<QXRVoucher>(std::string(name), core::methodId(name), std::move(body));
}

Table::Row textProperty(const char* name, int32_t id, std::string QXRVoucher::*member) {
    return com::property<QXRVoucher>(
        name, id, [member](QXRVoucher& self) { return vb::Variant(self.*member); },
        [member](QXRVoucher& self, const vb::Variant& v) { self.*member = v.toString(); });
}

} // namespace

QXRVoucher::QXRVoucher() { alive_.emplace(core::Library::current().usage()); }

QXRVoucher::~QXRVoucher() = default;

const com::DispatchTable<QXRVoucher>& QXRVoucher::dispatchTable() {
    static const Table table({
        textProperty("sAcctType", core::kAcctTypeId, &QXRVoucher::sAcctType),
        textProperty("sListName", core::kListNameId, &QXRVoucher::sListName),
        // Host connection.
        slotMethod("CopyRight", [](QXRVoucher& self, const Args&) { self.CopyRight(); }),
        // Form openers and the field frames.
        slotMethod("WelcForm_Load", [](QXRVoucher& self, const Args&) { self.WelcForm_Load(); }),
        slotMethod("WelcForm_UnLoad", [](QXRVoucher& self, const Args&) { self.WelcForm_UnLoad(); }),
        slotMethod("凭证影像_Click", [](QXRVoucher& self, const Args&) { self.凭证影像_Click(); }),
        // The pick lists.
        slotMethod("AcctForm_Load", [](QXRVoucher& self, const Args&) { self.AcctForm_Load(); }),
        slotMethod("AcctForm_UnLoad", [](QXRVoucher& self, const Args&) { self.AcctForm_UnLoad(); }),
        slotMethod("BankForm_Load", [](QXRVoucher& self, const Args&) { self.BankForm_Load(); }),
        slotMethod("BankForm_UnLoad", [](QXRVoucher& self, const Args&) { self.BankForm_UnLoad(); }),
        slotMethod("ListForm_Load", [](QXRVoucher& self, const Args&) { self.ListForm_Load(); }),
        // The voucher directory.
        slotMethod("DiryForm_Load", [](QXRVoucher& self, const Args&) { self.DiryForm_Load(); }),
        // The field adjustment form.
        slotMethod("AjstForm_Load", [](QXRVoucher& self, const Args&) { self.AjstForm_Load(); }),
        // The amount and date assistants.
        slotMethod("MoneyForm_Load", [](QXRVoucher& self, const Args&) { self.MoneyForm_Load(); }),
        slotMethod("CaldForm_Load", [](QXRVoucher& self, const Args&) { self.CaldForm_Load(); }),
        // Field keyboard, focus, copy, radio and password handlers.
        // None of these changes its arguments, so by-reference ones are read like the others.
        slotMethod("CheckZfmm",
                   [](QXRVoucher& self, const Args& a) {
                       self.CheckZfmm(com::argument(a, 0).toString(), com::argument(a, 1).toInteger());
                   }),
        slotMethod("ManualFormat",
                   [](QXRVoucher& self, const Args& a) {
                       auto key = core::keyCodeArgument(com::argument(a, 1));
                       self.ManualFormat(com::argument(a, 0).toString(), *key, com::argument(a, 2).toInteger());
                   }),
        slotMethod("SumAmount", [](QXRVoucher& self, const Args& a) { self.SumAmount(com::argument(a, 0).toString()); }),
        slotMethod("SyncText", [](QXRVoucher& self, const Args& a) { self.SyncText(com::argument(a, 0).toString()); }),
        slotMethod("Radio", [](QXRVoucher& self, const Args& a) { self.Radio(com::argument(a, 0).toString()); }),
        slotMethod("FillZfmm", [](QXRVoucher& self, const Args& a) { self.FillZfmm(com::argument(a, 0).toInteger()); }),
        slotMethod("InTxb", [](QXRVoucher& self, const Args& a) { self.InTxb(com::argument(a, 0).toString()); }),
        slotMethod("OutTxb", [](QXRVoucher& self, const Args& a) { self.OutTxb(com::argument(a, 0).toString()); }),
        slotMethod("ChkTxb", [](QXRVoucher& self, const Args& a) { self.ChkTxb(com::argument(a, 0).toString()); }),
        // Protection, window display, legality check, printing, clearing, page margins.
        // LockSheet and Display take their argument by reference but never change it, so the
        // caller's variable keeps its own type.
        slotMethod("LockSheet",
                   [](QXRVoucher& self, const Args& a) {
                       int16_t state = com::argument(a, 0).toInteger();
                       self.LockSheet(state);
                   }),
        slotMethod("LockS", [](QXRVoucher& self, const Args&) { self.LockS(); }),
        slotMethod("UnlockS", [](QXRVoucher& self, const Args&) { self.UnlockS(); }),
        slotMethod("Display",
                   [](QXRVoucher& self, const Args& a) {
                       bool b = com::argument(a, 0).toBool();
                       self.Display(b);
                   }),
        slotMethod("PrintBT", [](QXRVoucher& self, const Args&) { self.PrintBT(); }),
        slotMethod("TxbClear", [](QXRVoucher& self, const Args&) { self.TxbClear(); }),
        slotMethod("PageSet", [](QXRVoucher& self, const Args&) { self.PageSet(); }),
        // Menu, pictures, directory, designer gate, copying between sheets.
        // The cell menu and the voucher pictures.
        slotMethod("MouseRKey", [](QXRVoucher& self, const Args&) { self.MouseRKey(); }),
        slotMethod("ShowPic", [](QXRVoucher& self, const Args&) { self.ShowPic(); }),
        slotMethod("HidePic", [](QXRVoucher& self, const Args&) { self.HidePic(); }),
        // Voucher sheet names. SyncShtName takes its texts by reference but never changes them.
        slotMethod("NewSheet", [](QXRVoucher& self, const Args&) { self.NewSheet(); }),
        slotMethod("SyncShtName",
                   [](QXRVoucher& self, const Args& a) {
                       std::string codeName = com::argument(a, 0).toString();
                       std::string sheetName = com::argument(a, 1).toString();
                       self.SyncShtName(codeName, sheetName);
                   }),
        // Copying between voucher sheets.
        slotMethod("SyncSht", [](QXRVoucher& self, const Args&) { self.SyncSht(); }),
        // The designer behind the administrator password.
        slotMethod("AddTxb", [](QXRVoucher& self, const Args&) { self.AddTxb(); }),
    });
    return table;
}

void QXRVoucher::CopyRight() { QXRShare::SetDocInfo(); }
