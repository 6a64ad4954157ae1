#pragma once
// Makes the control a design row describes, of the row's kind.

#include <memory>

#include "platform/forms/form_design.h"

namespace forms {

class Control;
class UserForm;

std::shared_ptr<Control> makeControl(UserForm& form, const ControlDesign& design);

} // namespace forms
