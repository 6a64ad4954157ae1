#include "platform/forms/frame.h"

#include "platform/forms/user_form.h"

namespace forms {

Frame::Frame(UserForm& form, const ControlDesign& d) : Control(form, d), caption_(d.caption) {}

std::vector<Control*> Frame::Controls() const {
    std::vector<Control*> inside;
    for (const auto& c : form().controls())
        if (c->container() == this) inside.push_back(c.get());
    return inside;
}

} // namespace forms
