#pragma once
// How a run of a script stops. Neither type derives from vb::VbError: the add-in's handlers that
// ignore run-time errors must never swallow the end of a run.

#include <stdexcept>
#include <string>

namespace user {

/// The script does not fit what the program shows: a bad line, an answer no dialog waits for, a
/// form that is not open, a missing field, or an end while a dialog or modal form still waits.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& reason);
    /// The script's line the fault lies in, from 1.
    int line() const noexcept { return line_; }
    const std::string& reason() const noexcept { return reason_; }

private:
    int line_;
    std::string reason_;
};

/// The work itself failed while a line was carried out: a file that cannot be read or written,
/// a run-time error that nothing in the workbook handled.
class WorkFailure : public std::runtime_error {
public:
    WorkFailure(int line, const std::string& reason);
    int line() const noexcept { return line_; }
    const std::string& reason() const noexcept { return reason_; }

private:
    int line_;
    std::string reason_;
};

/// Why a line cannot be carried out, said without the line; the scripted user adds the line
/// number and turns it into a ScriptError.
class LineFault : public std::runtime_error {
public:
    explicit LineFault(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace user
