#pragma once
// The runtime's own dialogs: the message box and the plain input box. Both ask the person at
// the keyboard (vb::currentUser()).

#include <string>

#include "platform/vb/user.h"

namespace vb {

/// `MsgBox`: shows `prompt` with the runtime's button and icon code and returns the button chosen.
MsgResult MsgBox(const std::string& prompt, int buttons = mb::OKOnly, const std::string& title = {});

/// `InputBox`: the text the person typed, or "" when they cancelled, as the runtime returns it.
std::string InputBox(const std::string& prompt, const std::string& title = {},
                     const std::string& defaultText = {});

} // namespace vb
