#include "platform/forms/image.h"

#include "platform/forms/errors.h"

namespace forms {

Image::Image(UserForm& form, const ControlDesign& d)
    : Control(form, d), picture_(d.picture), pictureSizeMode_(d.pictureSizeMode), pictureAlignment_(d.pictureAlignment) {}

void Image::setPictureSizeMode(int v) {
    if (v != 0 && v != 1 && v != 3) invalidPropertyValue();
    pictureSizeMode_ = v;
}

void Image::setPictureAlignment(int v) {
    if (v < 0 || v > 4) invalidPropertyValue();
    pictureAlignment_ = v;
}

} // namespace forms
