#pragma once
// The look of a form and its controls (print/control_look.h) as the page's description gives
// it: caption lines with their places, picture boxes, how far a list is scrolled and its scroll
// bars, the title bar's close box. The page draws from these, so it shows what snapshots show.

#include <nlohmann/json_fwd.hpp>

namespace forms {
class Control;
class UserForm;
} // namespace forms

namespace screen {

class PictureTable;

/// Adds the control's look to its description `j` (members "placed": caption lines with their
/// places, "pictureBox", "scroll"; a list box's "columnPoints"; a frame's "edge", "gap", "inside"
/// and "captionClip"; a check box's or option button's "mark").
void describeLook(const forms::Control& c, nlohmann::json& j, PictureTable& pictures);

/// Adds the form's look to its description `j` (members "closeBox", "pictureBox").
void describeFormLook(const forms::UserForm& form, nlohmann::json& j);

} // namespace screen
