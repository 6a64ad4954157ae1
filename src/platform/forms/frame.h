#pragma once
// The frame: a captioned container. Controls whose design names it as their container sit
// inside it: their places are the frame's, and it hides, disables and clips them.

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

private:
    std::string caption_;
};

} // namespace forms
