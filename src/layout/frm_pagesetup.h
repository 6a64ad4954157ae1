#pragma once
// frmPagesetup: fits the printout of the active voucher sheet to the pre-printed paper. It
// prints a measurement page, takes the printer's measured top and left blanks, sets the
// sheet's top and left margins from them and stores them for the margins of all sheets, and
// sets the print area around the visible fields. While it is open the sheet shows page-break
// preview without its voucher picture.

#include <cstdint>

#include "platform/forms/user_form.h"

class frmPagesetup : public forms::UserForm {
public:
    frmPagesetup();

    void UserForm_Activate();
    /// Narrow (margins only) or wide (with the print-area group).
    void CmdMore_Click();
    /// The automatic print area, after asking when the sheet has one already.
    void CmdAuto_Click();
    /// How to set the print area by hand.
    void CmdManual_Click();
    /// Prints the measurement page at once, with margins 0.
    void CommandButton1_Click();
    void TextBox6_Change();
    void TextBox8_Change();
    /// The top and left margins of the active sheet from the typed blanks, which are stored.
    void CmdUpdate_Click();
    void UserForm_QueryClose(int16_t& Cancel, int16_t CloseMode);

private:
    /// "设置" needs both blanks.
    void enableUpdate();
};

/// The print-setup form's design values.
const forms::FormDesign& frmPagesetupDesign();
