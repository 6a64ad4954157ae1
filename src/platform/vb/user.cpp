#include "platform/vb/user.h"

#include "platform/vb/error.h"

namespace vb {

namespace {
User* installed = nullptr;
}

User::~User() = default;

void User::note(const std::string&) {}

User& currentUser() {
    if (!installed) raise(Err::InvalidCall, "No one is at the keyboard to answer a dialog");
    return *installed;
}

UserScope::UserScope(User& user) : previous_(installed) { installed = &user; }

UserScope::~UserScope() { installed = previous_; }

} // namespace vb
