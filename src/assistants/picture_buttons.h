#pragma once
// Picture buttons: labels that show a button face and swap it between a normal, a hover and a
// pressed look as the mouse moves over and presses them. The looks lie in picture holders (image
// controls parked outside the form's visible area); a button always shows the holder's own
// picture object, never a copy. Which holders serve which button, and which buttons touch each
// other, is the table below: a form's mouse handlers only name the button and the look.

#include <string_view>
#include <vector>

namespace forms {
class UserForm;
}

namespace assistants {

enum class Look { Normal, Hover, Pressed };

/// Whether a form remembers its hovered buttons in their Tag, for a later reset of just those.
enum class HoverMark { None, Tag };

/// One picture button: the holders of its looks (no pressed holder: it has no pressed look) and
/// the buttons it touches, which get their normal look when this one takes another.
struct PictureButton {
    std::string_view name;
    std::string_view normal;
    std::string_view hover;
    std::string_view pressed;
    std::vector<std::string_view> neighbours{};
};

/// The picture buttons of one form.
struct PictureButtonForm {
    std::string_view form;
    HoverMark mark;
    std::vector<PictureButton> buttons;
};

/// Every form with picture buttons and its buttons.
const std::vector<PictureButtonForm>& pictureButtonTable();
/// The table row of `button` on the form class `formName`; null when it is none of its buttons.
const PictureButton* findPictureButton(std::string_view formName, std::string_view button);

/// Gives `button` its `look` from its holders (a look it has no holder for changes nothing).
/// Hover also marks the button (Tag "1") on a form that marks; hover and pressed give the
/// neighbours their normal look, leaving their Tag alone. A button missing from the table is a
/// wiring mistake (std::logic_error).
void showLook(forms::UserForm& form, std::string_view button, Look look);

/// `ButnInit`: every control of the form, in control order, whose Tag reads "1" and that is one
/// of its picture buttons gets its normal look and the Tag "0"; the others are left alone.
void resetMarkedButtons(forms::UserForm& form);

} // namespace assistants
