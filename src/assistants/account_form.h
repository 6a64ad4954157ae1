#pragma once
// frmAccount: the account pick list. It lists the company's accounts of one kind (payer "fk" or
// payee "sk", handed over in the hidden label `ATX_strAcct`), narrows the list while the user
// types, and on a pick writes the account's four values into every field of the payer or the
// payee block of the active voucher.

#include <string>

#include "assistants/account_pick_list.h"

namespace host {
class Worksheet;
}

class frmAccount : public assistants::PickList {
public:
    frmAccount();

    /// Takes the host reference and lists every account of the kind.
    void UserForm_Activate();
    /// Follows the clear mark and lists the accounts of the kind that hold the search text.
    void TextBox1_Change();

protected:
    void pick() override { AcctSet(); }

private:
    /// Writes the selected account into the fields of its block and closes the list.
    void AcctSet();
    /// Lists the rows of the kind from row 3 to the last account row; with a search text only
    /// those holding it in columns A to D.
    void fillList(const std::string& search);
    /// "付款账号" or "收款账号" for the kind in `ATX_strAcct`; "" for any other kind.
    std::string kindText() const;
    void addAccount(host::Worksheet& sheet, int row);
};

/// The account list's design values.
const forms::FormDesign& frmAccountDesign();
