#pragma once
// frmDirectory: the workbook's sheets in a list, one click away each. Opened from the
// designer it is tall enough to show its buttons as well, which add, rename and delete voucher
// sheets together with their rows of the common-information table.

#include <cstdint>

#include "platform/forms/user_form.h"

class frmDirectory : public forms::UserForm {
public:
    frmDirectory();

    /// Docks the form to the host window's right edge and rebuilds the list.
    void UserForm_Activate();
    /// Activates the sheet of the chosen row.
    void ListView1_Click();
    /// Adds a worksheet at the end and has it named as a new voucher.
    void CmdNew_Click();
    /// Renames the chosen sheet and its rows of the common-information table.
    void CmdChange_Click();
    /// Deletes the chosen voucher sheet and its rows of the common-information table.
    void CmdDel_Click();
    /// Closing the directory lets go of the host reference.
    void UserForm_QueryClose(int16_t& Cancel, int16_t CloseMode);

private:
    /// Rebuilds the list from the workbook's sheets and selects the active one.
    void DiryInit();
};

/// The directory's design values.
const forms::FormDesign& frmDirectoryDesign();
