#include "platform/forms/label.h"

#include "platform/forms/control_kind.h"
#include "platform/forms/errors.h"

namespace forms {

Label::Label(UserForm& form, const ControlDesign& d)
    : Control(form, d),
      caption_(d.caption),
      picture_(d.picture),
      pictureSizeMode_(d.pictureSizeMode),
      textAlign_(d.textAlign.value_or(kindDefaults(d.kind).textAlign)),
      wordWrap_(d.wordWrap) {}

void Label::setPictureSizeMode(int v) {
    if (v != 0 && v != 1 && v != 3) invalidPropertyValue();
    pictureSizeMode_ = v;
}

void Label::setTextAlign(int v) {
    if (v < 1 || v > 3) invalidPropertyValue();
    textAlign_ = v;
}

} // namespace forms
