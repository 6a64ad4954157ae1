#pragma once
// A line of macro code the interpreter will not run, reported when the procedure that holds it
// is entered. It is not a run-time error: no error handling of the code or of its callers
// swallows it, and it ends the running macro like the host's compile errors do.

#include <stdexcept>
#include <string>

namespace macro {

class CompileError : public std::runtime_error {
public:
    /// `text` is the line as it stands in the module; `reason` what is wrong with it.
    CompileError(std::string module, int line, std::string text, std::string reason);

    const std::string& module() const noexcept { return module_; }
    int line() const noexcept { return line_; }
    const std::string& text() const noexcept { return text_; }
    const std::string& reason() const noexcept { return reason_; }

private:
    std::string module_;
    int line_;
    std::string text_;
    std::string reason_;
};

} // namespace macro
