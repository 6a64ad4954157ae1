/*
 * Keeps the one current user that dialogs ask, and works out which answers a message box allows.
 */
#include "platform/vb/user.h"

#include "platform/vb/error.h"

namespace vb {

namespace {
// Not owned: the user must outlive the scope that installed it.
User* installed = nullptr;
}

std::vector<MsgResult> offeredResults(int buttons) {
    // Only the button sets the add-in uses; the icon bits (16, 32, 48, 64) do not change them.
    switch (buttons & 7) {
    case mb::OKCancel: return {MsgResult::OK, MsgResult::Cancel};
    case mb::YesNoCancel: return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    case mb::YesNo: return {MsgResult::Yes, MsgResult::No};
    default: return {MsgResult::OK};
    }
}

bool offers(int buttons, MsgResult result) {
    for (MsgResult r : offeredResults(buttons))
        if (r == result) return true;
    return false;
}

User::~User() = default;

void User::note(const std::string&) {}

User& currentUser() {
    if (!installed) raise(Err::InvalidCall, "No one is at the keyboard to answer a dialog");
    return *installed;
}

UserScope::UserScope(User& user) : previous_(installed) { installed = &user; }

// Restoring the previous user lets scopes nest, provided they end in reverse order.
UserScope::~UserScope() { installed = previous_; }

} // namespace vb
