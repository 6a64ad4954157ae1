#pragma once
// What a person cannot do: click a disabled button, type into a hidden or locked box, act on a
// form that is not shown, or on a control outside the part of the form they can see. The
// scripted user turns it into a script error naming the line. It is deliberately not a
// vb::VbError: it is a fault of the script, not a run-time error of the add-in's code, and an
// add-in handler that ignores run-time errors must not swallow it.

#include <stdexcept>
#include <string>

namespace forms {

class UserActionRefused : public std::runtime_error {
public:
    explicit UserActionRefused(const std::string& what) : std::runtime_error(what) {}
};

} // namespace forms
