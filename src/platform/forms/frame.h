#pragma once
// The frame: a captioned container. Controls whose design names it as their container sit
// inside it: their Left and Top count from the frame's inside (within its edge, whose top line
// runs through the middle of the caption), and it hides, disables and clips them to that inside.

#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class Frame : public Control {
public:
    Frame(UserForm& form, const ControlDesign& design);

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& v) { caption_ = v; }
    /// The controls directly inside the frame, in design order.
    std::vector<Control*> Controls() const;

    /// Where the inside begins, from the frame's top left corner, and how large it is.
    double insideLeft() const;
    double insideTop() const;
    double InsideWidth() const;
    double InsideHeight() const;
    /// How thick the frame's edge is: one line for a single border, two for the 3-D effects.
    double edgeWidth() const;
    /// How high the caption stands (nothing without a caption); the edge's top line runs
    /// through its middle.
    double captionHeight() const;

private:
    std::string caption_;
};

} // namespace forms
