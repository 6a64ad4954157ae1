#pragma once
// The looks of the picture buttons, drawn by the program: blue faces, lighter with a light-blue
// outline for hover, darker for pressed. Each call draws fresh pictures for one form's holders.

#include <memory>

namespace vb {
class Picture;
}

namespace assistants {

/// The pictures of one holder set; `pressed` is null for a set without a pressed look.
struct ButtonFaces {
    std::shared_ptr<vb::Picture> normal;
    std::shared_ptr<vb::Picture> hover;
    std::shared_ptr<vb::Picture> pressed;
};

/// The pick lists' Exit button: 80 × 30, 78 × 28 and 80 × 30 pixels.
ButtonFaces pickListExitFaces();
/// What the Exit button shows from the form design until its first swap: 78 × 28, close to
/// the normal face.
std::shared_ptr<vb::Picture> pickListExitDesignFace();
/// The commands of the common-information list and of the delete-field form: 85 × 43 each.
ButtonFaces commandFaces();

// The field adjustment form's sets.
/// Stacking order, "更多" and "按钮": 57 × 36.
ButtonFaces upDownFaces();
/// The right-hand column of commands: 101 × 40 normal, 100 × 40 hover and pressed.
ButtonFaces wideFaces();
/// A blue plus sign, 55 × 55.
ButtonFaces plusFaces();
/// A blue minus sign, 55 × 55.
ButtonFaces minusFaces();
/// The arrow frames: 55 × 52, normal and hover only.
ButtonFaces arrowFrameFaces();

} // namespace assistants
