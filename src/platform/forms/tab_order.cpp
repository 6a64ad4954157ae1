/*
 * Gathers the form's focusable controls, sorts them by their TabIndex path through the enclosing
 * frames and steps one place from the given control, wrapping at either end.
 */
#include "platform/forms/tab_order.h"

#include <algorithm>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/frame.h"
#include "platform/forms/user_form.h"

namespace forms {

namespace {

/// Labels, frames, images and image lists never hold the focus themselves.
bool takesFocus(const Control& c) {
    switch (c.kind()) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Image:
    case ControlKind::ImageList: return false;
    default: return c.TabStop() && c.unreachableReason().empty();
    }
}

/// The TabIndex of each frame around the control, outermost first, then its own.
std::vector<int> placeInOrder(const Control& c) {
    std::vector<int> place{c.TabIndex()};
    for (const Frame* f = c.container(); f; f = f->container()) place.insert(place.begin(), f->TabIndex());
    return place;
}

} // namespace

Control* nextInTabOrder(const Control& from, bool backwards) {
    std::vector<Control*> order;
    for (const auto& c : from.form().controls())
        if (c.get() == &from || takesFocus(*c)) order.push_back(c.get());
    // Paths compare number by number: control 0 in a frame at 2 has {2, 0} and falls between {1}
    // and {3}. The stable sort keeps equal paths in the form's own order.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return placeInOrder(*a) < placeInOrder(*b); });
    const auto at = std::find(order.begin(), order.end(), &from);
    if (order.size() < 2 || at == order.end()) return nullptr;
    const size_t i = static_cast<size_t>(at - order.begin()), n = order.size();
    // Adding n first keeps the unsigned index from dropping below zero: from place 0 of 3,
    // backwards gives 2.
    return order[backwards ? (i + n - 1) % n : (i + 1) % n];
}

} // namespace forms
