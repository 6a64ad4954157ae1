/*
 * Keeps the text and the picked row in step. Setters and person's actions work out a text and a
 * row, and change() stores the two and raises the events. The row is -1 when the text matches
 * none.
 */
#include "platform/forms/combo_box.h"

#include "platform/forms/errors.h"
#include "platform/forms/user_form.h"
#include "platform/vb/message_text.h"
#include "platform/vb/utf8.h"
#include "platform/vb/variant.h"

namespace forms {

ComboBox::ComboBox(UserForm& form, const ControlDesign& d) : ListControl(form, d), style_(d.style), text_(d.text) {
    if (style_ != fmStyleDropDownCombo && style_ != fmStyleDropDownList) invalidPropertyValue();
    if (style_ == fmStyleDropDownList) text_.clear();
}

void ComboBox::setStyle(int v) {
    if (v != fmStyleDropDownCombo && v != fmStyleDropDownList) invalidPropertyValue();
    style_ = v;
}

// Both differences are taken before either field is stored, and both are stored before a handler
// runs. Going from row 0 to row 1 raises Change and Click; typing text that matches no row gives
// -1 and raises Change alone.
void ComboBox::change(const std::string& text, int32_t row) {
    bool textChanged = text != text_;
    bool rowChanged = row != listIndex_;
    if (!textChanged && !rowChanged) return;
    auto keep = hold();
    text_ = text;
    listIndex_ = row;
    raise("Change");
    if (row >= 0 && rowChanged) raise("Click");
}

void ComboBox::setText(const std::string& text) {
    int32_t row = findRow(text);
    if (style_ == fmStyleDropDownList && row < 0 && !text.empty()) invalidPropertyValue();
    change(text, row);
}

vb::Variant ComboBox::Value() const {
    if (BoundColumn() == 0) return vb::Variant(listIndex_);
    // Columns count from 1 here but from 0 in List, so bound column 2 reads cell 1.
    if (listIndex_ >= 0 && BoundColumn() != TextColumn()) return vb::Variant(List(listIndex_, BoundColumn() - 1));
    return vb::Variant(text_);
}

void ComboBox::setValue(const vb::Variant& value) {
    if (BoundColumn() == 0) {
        setListIndex(value.toLong());
        return;
    }
    // Null counts as empty text, which a drop-down list accepts as clearing the pick.
    std::string v = value.isNull() ? std::string() : value.toString();
    int32_t row = findBound(v);
    if (row >= 0) {
        change(List(row, TextColumn() - 1), row);
        return;
    }
    if (style_ == fmStyleDropDownList && !v.empty()) invalidPropertyValue();
    change(v, -1);
}

void ComboBox::setListIndex(int32_t v) {
    checkIndex(v);
    // Index -1 drops the row but leaves a drop-down combo's typed text standing.
    std::string text = v < 0 ? (style_ == fmStyleDropDownList ? std::string() : text_) : List(v, TextColumn() - 1);
    change(text, v);
}

void ComboBox::Clear() {
    ListControl::Clear();
    if (style_ == fmStyleDropDownList) change(std::string(), -1);
}

void ComboBox::rowRemoved(int32_t index) {
    // Noted before the base call, which may move listIndex_.
    bool lost = listIndex_ == index;
    ListControl::rowRemoved(index);
    if (lost && style_ == fmStyleDropDownList) {
        listIndex_ = index;  // so that change() sees the row go
        change(std::string(), -1);
    }
}

void ComboBox::userPick(const std::string& itemText) {
    auto keep = hold();
    requireReachable("pick from");
    int32_t row = findRow(itemText);
    // Refused before the focus moves or an event is raised.
    if (row < 0) refuse("pick " + vb::quoted(itemText) + " from", "its list has no such item");
    form().setActiveControl(this);
    raise("DropButtonClick");
    setListIndex(row);
}

void ComboBox::userSelectIndex(const std::vector<int>& rows) {
    auto keep = hold();
    requireReachable("pick from");
    if (rows.size() != 1 || rows.front() < 0 || rows.front() >= ListCount())
        refuse("pick from", "name one row of its list");
    raise("DropButtonClick");
    setListIndex(rows.front());
}

void ComboBox::userType(const std::string& text) {
    auto keep = hold();
    requireReachable("type into");
    if (style_ == fmStyleDropDownList) refuse("type into", "a drop-down list only lets one pick from it");
    form().setActiveControl(this);
    std::u32string cps = vb::toCodePoints(text_);
    for (char32_t c : vb::toCodePoints(text)) {
        cps.push_back(c);
        std::string next = vb::fromCodePoints(cps);
        change(next, findRow(next));
        // Read back because a Change handler may rewrite the text: typing "bc" after "A" gives
        // "Ab", and if the handler makes that "AB", the next step is "ABc".
        cps = vb::toCodePoints(text_);
    }
}

void ComboBox::userSet(const std::string& value) {
    if (style_ == fmStyleDropDownList) {
        userPick(value);
        return;
    }
    auto keep = hold();
    requireReachable("set the text of");
    change(value, findRow(value));
}

} // namespace forms
