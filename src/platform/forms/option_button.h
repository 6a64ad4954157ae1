#pragma once
// The option button. Choosing one unchooses the others of its group: the buttons with the same
// GroupName anywhere on the form, or, without a group name, the buttons without one in the same
// container (the form or one frame). An unchosen button raises Change; the chosen one Change,
// then Click.

#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class OptionButton : public Control {
public:
    OptionButton(UserForm& form, const ControlDesign& design);

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& v) { caption_ = v; }
    const std::string& GroupName() const { return groupName_; }
    void setGroupName(const std::string& v) { groupName_ = v; }
    /// Chosen or not.
    bool Value() const { return value_; }
    /// Choosing unchooses the rest of the group first; unchoosing touches no other button.
    void setValue(bool chosen);
    /// The other buttons of this one's group, in design order.
    std::vector<OptionButton*> group() const;

    /// A click chooses the button.
    void userClick() override;
    /// Choosing only: a person unchooses an option by choosing another (refused otherwise).
    void userCheck(bool chosen) override;

private:
    std::string caption_;
    std::string groupName_;
    bool value_;
};

} // namespace forms
