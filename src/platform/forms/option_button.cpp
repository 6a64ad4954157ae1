/*
 * Runs choices from code and from clicks through setValue, which works out the group afresh from
 * the form's controls, so a changed GroupName counts at the next choice.
 */
#include "platform/forms/option_button.h"

#include "platform/forms/user_form.h"

namespace forms {

OptionButton::OptionButton(UserForm& form, const ControlDesign& d)
    : Control(form, d), caption_(d.caption), groupName_(d.groupName), value_(d.value) {}

std::vector<OptionButton*> OptionButton::group() const {
    std::vector<OptionButton*> others;
    for (const auto& c : form().controls()) {
        auto* o = dynamic_cast<OptionButton*>(c.get());
        if (!o || o == this) continue;
        bool same = groupName_.empty() ? (o->groupName_.empty() && o->container() == container())
                                       : o->groupName_ == groupName_;
        if (same) others.push_back(o);
    }
    return others;
}

void OptionButton::setValue(bool chosen) {
    if (chosen == value_) return;
    auto keep = hold();
    // This button's value_ is still false while the others raise Change, so their handlers read it
    // as unchosen. Group members that are already unchosen return early and raise nothing.
    if (chosen)
        for (OptionButton* o : group()) o->setValue(false);
    value_ = chosen;
    raise("Change");
    if (chosen) raise("Click");
}

void OptionButton::userClick() {
    auto keep = hold();
    requireReachable("click");
    form().setActiveControl(this);
    setValue(true);
}

void OptionButton::userCheck(bool chosen) {
    if (!chosen) refuse("unchoose", "an option is unchosen by choosing another of its group");
    userClick();
}

} // namespace forms
