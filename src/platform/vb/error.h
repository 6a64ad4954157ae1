#pragma once
// Run-time errors as the language runtime and the host raise them: one exception type
// carrying the runtime's error number and its text.

#include <stdexcept>
#include <string>

namespace vb {

/// Error numbers the add-in and the platform raise or test for.
enum class Err : int {
    None = 0,
    InvalidCall = 5,          // "Invalid procedure call or argument"
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    TypeMismatch = 13,
    OutOfStackSpace = 28,
    BadFileName = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIO = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    InputPastEnd = 62,
    TooManyFiles = 67,
    PathFileAccess = 75,
    PathNotFound = 76,
    ObjectNotSet = 91,
    InvalidPattern = 93,
    InvalidUseOfNull = 94,
    ObjectRequired = 424,
    CannotCreateObject = 429,
    NotSupported = 438,
    ArgumentNotOptional = 449,
    HostError = 1004,         // the host's "application-defined or object-defined error"
    ElementNotFound = 35601,
    KeyNotUnique = 35602,
};

/// The runtime's standard text for an error number ("" for numbers it has none for).
std::string errorText(int number);

/// A run-time error: number and description, as `Err.Number` and `Err.Description` show them.
class VbError : public std::runtime_error {
public:
    explicit VbError(int number);
    VbError(int number, const std::string& description);
    explicit VbError(Err number) : VbError(static_cast<int>(number)) {}
    VbError(Err number, const std::string& description)
        : VbError(static_cast<int>(number), description) {}

    int number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }

private:
    int number_;
    std::string description_;
};

/// Raises the run-time error `number` with the runtime's own text.
[[noreturn]] void raise(Err number);
/// Raises the run-time error `number` with the given text.
[[noreturn]] void raise(Err number, const std::string& description);

} // namespace vb
