/*
 * Turns the frmAdjust entry of the shared picture-button table into a flat list of mouse events
 * and looks, built once on first use.
 */
#include "layout/adjust_picture_buttons.h"

#include <stdexcept>

namespace layout {

namespace {

using assistants::Look;

struct ArrowImage {
    std::string_view image;
    std::string_view frame;
};

// The frames are labels behind the arrow pictures; only the pictures ever see the pointer.
constexpr ArrowImage kArrows[] = {
    {"Image1", "Label_up"},
    {"Image2", "Label_left"},
    {"Image3", "Label_right"},
    {"Image4", "Label_down"},
};

// Null means the button is no arrow frame and takes the mouse under its own name.
const ArrowImage* arrowOf(std::string_view frame) {
    for (const ArrowImage& a : kArrows)
        if (a.frame == frame) return &a;
    return nullptr;
}

std::vector<AdjustPictureEvent> build() {
    const assistants::PictureButtonForm* adjust = nullptr;
    for (const auto& f : assistants::pictureButtonTable())
        if (f.form == "frmAdjust") adjust = &f;
    if (!adjust) throw std::logic_error("the picture-button table has no frmAdjust");

    // The events hold views of the names, not copies, so the shared table must outlive this list.
    std::vector<AdjustPictureEvent> events;
    for (const assistants::PictureButton& b : adjust->buttons) {
        if (const ArrowImage* a = arrowOf(b.name)) {
            // A button named Label_up gives two events on Image1: MouseMove with Hover and
            // MouseDown with Normal.
            events.push_back({a->image, "MouseMove", b.name, Look::Hover});
            events.push_back({a->image, "MouseDown", b.name, Look::Normal});
            continue;
        }
        events.push_back({b.name, "MouseMove", b.name, Look::Hover});
        // A command without a pressed holder has no mouse-down procedure at all.
        if (!b.pressed.empty()) events.push_back({b.name, "MouseDown", b.name, Look::Pressed});
    }
    return events;
}

} // namespace

const std::vector<AdjustPictureEvent>& adjustPictureEvents() {
    // If build throws, the static stays uninitialised and the next call tries again.
    static const std::vector<AdjustPictureEvent> events = build();
    return events;
}

} // namespace layout
