#pragma once
// Key codes and shift states as a script writes them: numbers as the runtime numbers keys
// (13 Enter, 27 Esc ...) or their names, and shift states as a number or names joined by "+".

#include <cstdint>
#include <optional>
#include <string_view>

namespace user {

/// The key code of "13" or "Enter" (names ignore case); nothing for anything else.
std::optional<int16_t> parseKeyCode(std::string_view word);

/// The shift state of "0".."7" or "Shift", "Ctrl", "Alt" joined by "+"; nothing otherwise.
std::optional<int16_t> parseShiftState(std::string_view word);

} // namespace user
