#include "platform/forms/frame.h"

#include <algorithm>

#include "platform/forms/user_form.h"

namespace forms {

namespace {
/// One pixel, in points: a single border line; the 3-D edges take two.
constexpr double kEdgeLine = 0.75;
} // namespace

Frame::Frame(UserForm& form, const ControlDesign& d) : Control(form, d), caption_(d.caption) {}

std::vector<Control*> Frame::Controls() const {
    std::vector<Control*> inside;
    for (const auto& c : form().controls())
        if (c->container() == this) inside.push_back(c.get());
    return inside;
}

double Frame::edgeWidth() const { return BorderStyle() == 1 ? kEdgeLine : 2 * kEdgeLine; }

double Frame::captionHeight() const { return caption_.empty() ? 0 : Font().size; }

double Frame::insideLeft() const { return edgeWidth(); }

double Frame::insideTop() const { return captionHeight() / 2 + edgeWidth(); }

double Frame::InsideWidth() const { return std::max(0.0, Width() - 2 * insideLeft()); }

double Frame::InsideHeight() const { return std::max(0.0, Height() - insideTop() - edgeWidth()); }

} // namespace forms
