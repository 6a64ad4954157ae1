#pragma once
// frmBank: the bank pick list. It lists each bank number of the company's accounts once, with
// the bank name of its topmost row, whatever the kind of the account; it narrows the list by
// bank name and number while the user types, and on a pick writes the bank name and number into
// the payer or the payee bank fields (the kind handed over in the hidden label `ATX_strBank`).

#include <string>

#include "assistants/account_pick_list.h"

namespace host {
class Worksheet;
}

class frmBank : public assistants::PickList {
public:
    frmBank();

    /// Takes the host reference and lists every bank.
    void UserForm_Activate();
    /// Follows the clear mark and lists the banks whose name or number holds the search text.
    void TextBox1_Change();

protected:
    void pick() override { BankSet(); }

private:
    /// Builds the columns afresh and lists every bank.
    void BankInit();
    /// Writes the selected bank into the bank fields of its block and closes the list.
    void BankSet();
    /// Appends the bank of `row` unless its number is listed already.
    void addBank(host::Worksheet& sheet, int row);
};

/// The bank list's design values.
const forms::FormDesign& frmBankDesign();
