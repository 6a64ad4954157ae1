#pragma once
// What each kind of control is by default: its class name, its look before the design sets one,
// and the events it can raise (so a handler table naming an event the kind lacks is caught).

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/forms/form_design.h"

namespace forms {

/// System colours as the forms library keeps them (the high bit marks a system colour index).
inline constexpr uint32_t kColorButtonFace = 0x8000000F;
inline constexpr uint32_t kColorButtonText = 0x80000012;
inline constexpr uint32_t kColorWindow = 0x80000005;
inline constexpr uint32_t kColorWindowText = 0x80000008;

/// A kind's look before its design says otherwise.
struct KindDefaults {
    std::string_view typeName;
    uint32_t backColor;
    uint32_t foreColor;
    int backStyle;       // 0 transparent, 1 opaque
    int borderStyle;     // 0 none, 1 single
    int specialEffect;   // 0 flat, 1 raised, 2 sunken, 3 etched, 6 bump
    int textAlign;       // 1 left, 2 centre, 3 right
};

const KindDefaults& kindDefaults(ControlKind kind);

/// The events a kind raises, as handler tables name them ("Click", "KeyDown" ...).
const std::vector<std::string_view>& kindEvents(ControlKind kind);
/// The events of the form itself ("Initialize", "QueryClose" ...).
const std::vector<std::string_view>& formEvents();

/// Whether `name` is one of `events`, ignoring letter case as the runtime does.
bool hasEvent(const std::vector<std::string_view>& events, std::string_view name);

} // namespace forms
