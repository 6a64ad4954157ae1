#pragma once
// The mouse events that swap the looks of the adjustment form's picture buttons. The command
// labels take the mouse themselves; each arrow frame lies behind its arrow image, which takes
// the mouse for it. The holders of every look are the shared picture-button table's.

#include <string_view>
#include <vector>

#include "assistants/picture_buttons.h"

namespace layout {

/// One mouse event of a control of frmAdjust and the look it gives one picture button.
struct AdjustPictureEvent {
    /// The control that takes the mouse.
    std::string_view control;
    /// "MouseMove" or "MouseDown".
    std::string_view event;
    /// The picture button whose look changes.
    std::string_view button;
    assistants::Look look;
};

/// Every command label shows its hover look on a move over it and, when it has a pressed
/// holder, its pressed look on a mouse-down; an arrow image gives its frame the hover look on a
/// move and the normal look on a mouse-down, so the arrows never look pressed.
const std::vector<AdjustPictureEvent>& adjustPictureEvents();

} // namespace layout
