#pragma once
// The command button: a caption (and perhaps a picture) that runs its Click.

#include <memory>
#include <string>

#include "platform/forms/control.h"

namespace vb {
class Picture;
}

namespace forms {

class CommandButton : public Control {
public:
    CommandButton(UserForm& form, const ControlDesign& design);

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& v) { caption_ = v; }
    const std::shared_ptr<vb::Picture>& Picture() const { return picture_; }
    void setPicture(std::shared_ptr<vb::Picture> p) { picture_ = std::move(p); }
    /// Enter anywhere on the form clicks the default button.
    bool Default() const { return default_; }
    void setDefault(bool v) { default_ = v; }
    /// Esc anywhere on the form clicks the cancel button.
    bool Cancel() const { return cancel_; }
    void setCancel(bool v) { cancel_ = v; }

private:
    std::string caption_;
    std::shared_ptr<vb::Picture> picture_;
    bool default_ = false;
    bool cancel_ = false;
};

} // namespace forms
