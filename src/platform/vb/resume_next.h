#pragma once
// "Errors are ignored from here on": each statement runs through this object, a run-time error
// skips just that statement, and the last error stays readable as `Err.Number` shows it.

#include <string>
#include <utility>

#include "platform/vb/error.h"

namespace vb {

class ResumeNext {
public:
    /// Runs one statement; a vb::VbError it raises is recorded and swallowed, anything else passes.
    /// Returns true when the statement ran through without an error.
    template <class F>
    bool operator()(F&& statement) {
        try {
            std::forward<F>(statement)();
            return true;
        } catch (const VbError& e) {
            number_ = e.number();
            description_ = e.description();
            return false;
        }
    }

    /// `Err.Number`: the last error swallowed, 0 when none since the last Clear. A statement that
    /// runs through does not reset it, as in the runtime.
    int Number() const noexcept { return number_; }
    /// `Err.Description` of the last error swallowed.
    const std::string& Description() const noexcept { return description_; }
    /// `Err.Clear`.
    void Clear() noexcept {
        number_ = 0;
        description_.clear();
    }

private:
    int number_ = 0;
    std::string description_;
};

} // namespace vb
