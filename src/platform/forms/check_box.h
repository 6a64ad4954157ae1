#pragma once
// The check box. Every change of the tick, by the person or by code, raises Change and then
// Click, so a rule bound to Click runs whichever way the tick moved.

#include <string>

#include "platform/forms/control.h"

namespace forms {

class CheckBox : public Control {
public:
    CheckBox(UserForm& form, const ControlDesign& design);

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& v) { caption_ = v; }
    /// Ticked or not.
    bool Value() const { return value_; }
    void setValue(bool ticked);

    /// A click toggles the tick.
    void userClick() override;
    /// Sets the tick as asked; nothing happens when it is so already.
    void userCheck(bool ticked) override;

private:
    std::string caption_;
    bool value_;
};

} // namespace forms
