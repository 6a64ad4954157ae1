#pragma once
// How the class's methods open forms: a form needing one text from its opener gets it in a
// label the user does not see, written before the form is shown.

#include <string>

#include "core/library.h"
#include "platform/forms/form_set.h"
#include "platform/forms/label.h"
#include "platform/forms/user_form.h"

namespace core {

/// The default instance of form F.
template <class F>
F& form() {
    return Library::current().forms().get<F>();
}

/// Writes `value` into F's value-holder label, shows F modally and, once it has closed,
/// empties `value`: the form reads the label while the property still holds its value.
template <class F>
void showWithValue(const char* holder, std::string& value) {
    form<F>().label(holder).setCaption(value);
    form<F>().Show(forms::ShowMode::Modal);
    value.clear();
}

} // namespace core
