/*
 * Both setters check before they store, so a refused value leaves the font as it was.
 */
#include "platform/host/field_font.h"

#include "platform/host/member_limits.h"
#include "platform/vb/error.h"
#include "platform/vb/utf8.h"

namespace host {

void ControlFont::setName(const std::string& v) {
    // Counts characters, not bytes: "宋体" counts as 2.
    if (!limits::kFontName.holds(vb::countCodePoints(v)))
        throw vb::VbError(380, "Invalid property value");
    state_.name = v;
}

void ControlFont::setSize(double v) {
    if (!limits::kFontSize.holds(v))
        throw vb::VbError(380, "Invalid property value");
    state_.size = v;
}

} // namespace host
