#pragma once
// The combo box. Style 0 (drop-down combo) takes any text; style 2 (drop-down list) only a text
// of its list, so setting any other value is error 380. A change of the text or the picked row
// raises Change, and Click when a row of the list was picked.

#include <cstdint>
#include <string>

#include "platform/forms/list_control.h"

namespace vb {
class Variant;
}

namespace forms {

/// The combo box's `Style`, numbered as the library numbers it.
enum ComboStyle : int { fmStyleDropDownCombo = 0, fmStyleDropDownList = 2 };

class ComboBox : public ListControl {
public:
    ComboBox(UserForm& form, const ControlDesign& design);

    int Style() const { return style_; }
    /// Error 380 for other values than 0 and 2.
    void setStyle(int v);

    const std::string& Text() const { return text_; }
    /// Style 2: "" clears the pick, a text of the list picks its row, others are error 380.
    void setText(const std::string& text);
    /// The text; with bound column 0 the picked row's index.
    vb::Variant Value() const;
    /// As setText with the value's text; with bound column 0 the value is a row index.
    void setValue(const vb::Variant& value);

    void setListIndex(int32_t v) override;
    void Clear() override;

    /// Opens the list and picks the row whose text is `itemText`: DropButtonClick, then the
    /// pick's Change and Click.
    void userPick(const std::string& itemText) override;
    void userSelectIndex(const std::vector<int>& rows) override;
    /// Style 0 only: typing, one Change per character.
    void userType(const std::string& text) override;
    void userSet(const std::string& value) override;

protected:
    void rowRemoved(int32_t index) override;

private:
    /// Moves to `text` and row `row` (-1 none), raising the events of a real change.
    void change(const std::string& text, int32_t row);

    int style_;
    std::string text_;
};

} // namespace forms
