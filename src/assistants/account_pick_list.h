#pragma once
// What the account and the bank pick list share: the search box with its clear mark, the keys,
// the Exit label-button with its looks, how a pick is triggered, the writing of the picked item
// into the voucher's fields, and the release of the host reference on closing. Each list says
// what it lists and which fields a pick fills.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/forms/user_form.h"

namespace vb {
class ReturnInteger;
}
namespace forms {
class ListView;
}

namespace assistants {

/// A field type a pick fills: the list column (sub-item) it takes, and whether the field's font
/// is then fitted to its height.
struct PickTarget {
    std::string_view type;
    int32_t subItem;
    bool fitFont;
};

class PickList : public forms::UserForm {
public:
    explicit PickList(const forms::FormDesign& design);

    // Keys: Esc closes the list from anywhere; Enter picks.
    /// Esc closes; Enter picks the only listed item, and does nothing while more or none are listed.
    void TextBox1_KeyDown(vb::ReturnInteger& KeyCode, int16_t Shift);
    void ListView1_Click();
    void ListView1_DblClick();
    void ListView1_KeyDown(vb::ReturnInteger& KeyCode, int16_t Shift);
    void ListView1_KeyPress(vb::ReturnInteger& KeyAscii);
    void UserForm_KeyPress(vb::ReturnInteger& KeyAscii);
    /// "退出".
    void Label2_Click();

    // The clear mark and the Exit button's looks.
    void Image_x_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    /// Empties the search box; its change then lists everything again.
    void Image_xr_Click();
    void Image_bk_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void label2_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void Label2_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void UserForm_MouseMove(int16_t Button, int16_t Shift, float X, float Y);

    /// Every way of closing passes here: the host reference is released.
    void UserForm_QueryClose(int16_t& Cancel, int16_t CloseMode);

protected:
    /// Writes the picked item and closes the list (AcctSet, BankSet).
    virtual void pick() = 0;

    forms::ListView& list() const;
    /// The grey cross shows exactly while the search box holds text; the red one goes with it.
    void followSearchText();
    /// Gives every field of the active sheet whose type code is one of `targets` the selected
    /// item's column for it, then closes the list. With nothing listed there is nothing to
    /// write, and the list stays open.
    void writeSelected(std::span<const PickTarget> targets);
};

} // namespace assistants
