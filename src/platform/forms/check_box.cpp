/*
 * Person's actions check reach and take the focus first, then share setValue with code, so both
 * raise the same events.
 */
#include "platform/forms/check_box.h"

#include "platform/forms/user_form.h"

namespace forms {

CheckBox::CheckBox(UserForm& form, const ControlDesign& d) : Control(form, d), caption_(d.caption), value_(d.value) {}

void CheckBox::setValue(bool ticked) {
    if (ticked == value_) return;
    auto keep = hold();
    // Stored before the events, so a Change handler that sets the same value again returns at
    // once.
    value_ = ticked;
    raise("Change");
    raise("Click");
}

void CheckBox::userClick() {
    auto keep = hold();
    requireReachable("click");
    form().setActiveControl(this);
    setValue(!value_);
}

void CheckBox::userCheck(bool ticked) {
    auto keep = hold();
    requireReachable(ticked ? "tick" : "untick");
    form().setActiveControl(this);
    setValue(ticked);
}

} // namespace forms
