/*
 * Builds the button from its design row; Control raises its Click.
 */
#include "platform/forms/command_button.h"

namespace forms {

CommandButton::CommandButton(UserForm& form, const ControlDesign& d)
    : Control(form, d), caption_(d.caption), picture_(d.picture) {}

} // namespace forms
