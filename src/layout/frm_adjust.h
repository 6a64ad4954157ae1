#pragma once
// frmAdjust ("栏位控制"): moves, sizes, font-sizes, aligns, chains and reorders the chosen
// visible fields of the active sheet, backs the sheet's whole layout up to a file and restores
// it, arranges the tool-button shapes, and hands over to precise placement. While it is open
// every listed field shows a frame.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/user_form.h"

namespace layout {
struct Nudge;
}

class frmAdjust : public forms::UserForm {
public:
    frmAdjust();

    /// Rebuilds the field list and the name array behind it from the active sheet's visible
    /// fields, in stacking order, framing each; no row is selected afterwards.
    void TxbInit();

    void UserForm_Activate();
    /// Every input field loses its frame and gets a transparent back; the host reference goes.
    void UserForm_QueryClose(int16_t& Cancel, int16_t CloseMode);
    void UserForm_Error();
    /// Compact or expanded width; the expanded form shows the right-hand column of commands.
    void CommandMore_Click();
    /// Closes this form, opens precise placement, and comes back afresh when that closes.
    void CommandButton10_Click();

    // Nudges and sizes, one field at a time by the step of the step list.
    void Image1_Click();
    void Image2_Click();
    void Image3_Click();
    void Image4_Click();
    void CommandButton1_Click();
    void CommandButton2_Click();
    void CommandButton3_Click();
    void CommandButton7_Click();
    void CommandButton8_Click();
    void CommandButton9_Click();

    // The chosen fields as a group.
    /// The first chosen field's height for every later one.
    void CmdHeight_Click();
    /// The first chosen field's width for every later one.
    void CmdWidth_Click();
    /// Bottoms onto the lowest bottom among them.
    void CmdBottom_Click();
    /// Chained from left to right with a gap of 0.2 points, middles on one line.
    void CmdSyS_Click();
    /// One step back in the stacking order (one row up).
    void Commandup_Click();
    /// One step forward in the stacking order (one row down).
    void Commanddown_Click();

    /// Writes the sheet's page setup and every field's layout to its backup file.
    void Label6_Click();
    /// Applies the sheet's backup file.
    void Label7_Click();

    /// Tool-button shapes between a column beside the voucher picture and a row under it.
    void CommandButn_Click();

    // The picture buttons' looks; the hover and pressed looks are bound from a table.
    /// Every hovered button (Tag "1") gets its normal look back and the Tag "0"; buttons never
    /// hovered, or reset already, are left alone.
    void ButnInit();
    /// The pointer over the form's free surface or over the background picture behind the
    /// controls has left every button.
    void UserForm_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void Image12_MouseMove(int16_t Button, int16_t Shift, float X, float Y);

private:
    /// How many rows of the field list are selected.
    int32_t SelCount() const;
    /// The selection check of every field command: false, after telling the person, when no
    /// row is selected.
    bool anySelected() const;
    /// The full name in slot `row` of the name array; error 9 outside it.
    const std::string& slot(int32_t row) const;
    /// The step of the step list's level, in points.
    double step() const;
    /// The selected rows, from the top.
    std::vector<int32_t> selectedRows() const;
    void run(const layout::Nudge& nudge);

    /// Slot i: the full name of row i of the field list; slots after the last row stay empty.
    std::vector<std::string> names_;
};

/// The adjustment form's design values.
const forms::FormDesign& frmAdjustDesign();
