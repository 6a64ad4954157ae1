#pragma once
// QXRVoucher: the one creatable class of the library. The workbook keeps one instance and calls
// its methods from its own macros, its cell-menu commands and the event code of its fields.

#include <optional>
#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/module_usage.h"

namespace vb {
class ReturnInteger;
}

class QXRVoucher : public com::DispatchObject<QXRVoucher> {
public:
    QXRVoucher();
    ~QXRVoucher() override;
    std::string typeName() const override { return "QXRVoucher"; }

    /// Every member the interface offers, with its dispatch id.
    static const com::DispatchTable<QXRVoucher>& dispatchTable();

    // The two properties: the one text an opening method hands to its form.
    std::string sAcctType;
    std::string sListName;

    // Host connection.
    void CopyRight();

    // Form openers and the field frames.
    void WelcForm_Load();
    void WelcForm_UnLoad();
    void 凭证影像_Click();
    // The pick lists: accounts and banks for the kind in sAcctType, common information for the
    // list field named in sListName.
    /// Shows the account list modally; a pick writes the payer or payee block of the sheet.
    void AcctForm_Load();
    void AcctForm_UnLoad();
    /// Shows the bank list modally; a pick writes the payer or payee bank fields.
    void BankForm_Load();
    void BankForm_UnLoad();
    /// Shows the common-information list modally; a pick writes the calling list field's copies.
    void ListForm_Load();
    // The voucher directory.
    /// Shows the directory modeless and topmost, only tall enough for its list.
    void DiryForm_Load();
    // The field adjustment form.
    /// Shows the field adjustment form modally for the active sheet's fields.
    void AjstForm_Load();
    // The amount and date assistants.
    /// Shows the amount form modally; it writes the sheet's amount fields while the amount is typed.
    void MoneyForm_Load();
    /// Shows the calendar modally; a pick writes every date field of the sheet.
    void CaldForm_Load();

    // Field keyboard, focus, copy, radio and password handlers.
    /// Nudges, sizes or re-fonts the field with Ctrl, Alt or Shift and an arrow key; the key
    /// itself goes on to the field unchanged.
    void ManualFormat(const std::string& name, const vb::ReturnInteger& key, int16_t addkey);
    /// Highlights the field that takes the focus.
    void InTxb(const std::string& name);
    /// Takes the highlight away again when the field loses the focus.
    void OutTxb(const std::string& name);
    /// Warns when an account number is longer than the parameter sheet's F5 allows.
    void ChkTxb(const std::string& name);
    /// Copies the field's text into every field with its display name and type code, unless E2
    /// keeps the sheet's fields apart.
    void SyncText(const std::string& tName);
    /// Keeps a detail amount to digits and one point, and writes the sum into every total.
    void SumAmount(const std::string& name);
    /// Chooses the option in all its copies, clears the others of its group, and applies the
    /// rule cells A1 to A5.
    void Radio(const std::string& strRadio);
    /// Warns about a whole payment password of the wrong length and keeps it to digits; iType
    /// 0 while typing, 1 on leaving the field.
    void CheckZfmm(const std::string& name, int16_t iType);
    /// Asks for the whole payment password once and spreads it over the sheet's password cells
    /// and whole-password fields; Cancel empties them all.
    void FillZfmm(int16_t grpid);

    // Protection, window display, legality check, printing, clearing, page margins.
    /// state ≠ 0 locks every sheet but the parameter sheet and hides the cell texts; 0 unlocks.
    void LockSheet(int16_t& state);
    void LockS();
    void UnlockS();
    void Display(bool& b);
    /// The legality check of the active voucher, then the host's print dialog and the clearing.
    void PrintBT();
    /// Empties every field of the active sheet once asked, while F6 of the parameter sheet is on.
    void TxbClear();
    /// Sets the top and left margins of every voucher sheet from the printer's measured blanks.
    void PageSet();

    // Menu, pictures, directory, designer gate, copying between sheets.
    // The cell menu and the voucher pictures.
    /// Puts the system's submenu at the top of the host's cell menu, replacing an earlier one.
    void MouseRKey();
    /// Shows every picture of the active sheet.
    void ShowPic();
    /// Hides every picture of the active sheet; the fields stay.
    void HidePic();
    // Voucher sheet names.
    /// Names the sheet the workbook has just added and activated, or deletes it on Cancel.
    void NewSheet();
    /// After the host renamed the sheet with code name sCodeName from sSheetName, its rows of
    /// the common-information table take the new name.
    void SyncShtName(std::string& sCodeName, std::string& sSheetName);
    // Copying between voucher sheets.
    /// Fills every field of the active sheet from the voucher sheet that D2 names, once asked.
    void SyncSht();

    // The designer behind the administrator password.
    /// Opens the designer once the administrator password has been given.
    void AddTxb();

private:
    std::optional<com::ModuleUsage::ObjectToken> alive_;
};
