#include "platform/vb/interaction.h"

#include "platform/vb/error.h"

namespace vb {

MsgResult MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    MsgResult result = currentUser().msgBox({prompt, buttons, title});
    // A user answering with a button the box does not have is a fault of that user, not
    // something the add-in could ever see; refuse it rather than pass it on.
    if (!offers(buttons, result))
        raise(Err::InvalidCall, "The answer is not one of the message box's buttons");
    return result;
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    InputBoxRequest request{prompt, title, defaultText, false};
    return currentUser().inputBox(request).value_or(std::string());
}

} // namespace vb
