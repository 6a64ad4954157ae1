#pragma once
// The runtime's functions that macro code may call by name (`CreateObject`, `MsgBox`, the
// conversions ...), as one table.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/vb/variant.h"

namespace macro {

struct Builtin {
    const char* name;
    size_t minArgs;
    size_t maxArgs;
    /// Arguments arrive as plain values (an object's default member already read), except for
    /// functions that take objects.
    vb::Variant (*call)(const std::vector<vb::Variant>& args);
};

/// The function of that name (case ignored), or null.
const Builtin* findBuiltin(std::string_view name);

} // namespace macro
