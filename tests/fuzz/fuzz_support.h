#pragma once
// What every fuzz target shares: the input as text, and the one way a target reports that a
// property it checks does not hold (the fuzzer then keeps the input as a crash).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace qxfuzz {

inline std::string_view asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run: `property` did not hold for this input.
[[noreturn]] inline void fault(std::string_view property, std::string_view detail = {}) {
    std::fprintf(stderr, "fuzz fault: %.*s\n", static_cast<int>(property.size()), property.data());
    if (!detail.empty()) std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
    std::abort();
}

} // namespace qxfuzz
