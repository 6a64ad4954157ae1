/*
 * Both constructors put "line N: " before the reason for what(), and also keep the two parts
 * separately.
 */
#include "user/script_error.h"

namespace user {

ScriptError::ScriptError(int line, const std::string& reason)
    : std::runtime_error("line " + std::to_string(line) + ": " + reason), line_(line), reason_(reason) {}

WorkFailure::WorkFailure(int line, const std::string& reason)
    : std::runtime_error("line " + std::to_string(line) + ": " + reason), line_(line), reason_(reason) {}

} // namespace user
