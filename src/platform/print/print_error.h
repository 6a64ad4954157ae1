#pragma once
// The host's error for a print job that failed, as `PrintOut` raises it.

#include <string>

namespace print {

/// Raises run-time error 1004 "PrintOut method of Worksheet class failed: " + why.
[[noreturn]] void printFailed(const std::string& why);

} // namespace print
