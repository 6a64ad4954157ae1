#include "platform/host/field_font.h"

#include "platform/vb/error.h"

namespace host {

void ControlFont::setSize(double v) {
    if (!(v >= 1 && v <= 2048))
        throw vb::VbError(380, "Invalid property value");
    state_.size = v;
}

} // namespace host
