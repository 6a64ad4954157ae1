#pragma once
// The runtime's `Environ`: the value of an environment variable.

#include <string>

namespace vb {

/// The value of the environment variable `name`, or "" when there is none. Names are matched
/// ignoring letter case, as the platform the add-in was made for matches them, so
/// `Environ("Computername")` finds COMPUTERNAME.
std::string Environ(const std::string& name);

} // namespace vb
