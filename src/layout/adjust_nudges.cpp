/*
 * Binds command names to the measure and direction they change, and judges whether a resulting
 * value can be set.
 */
#include "layout/adjust_nudges.h"

#include <stdexcept>
#include <string>

namespace layout {

namespace {

constexpr Nudge kNudges[] = {
    {"Image1", Measure::Top, -1},           // 上移
    {"Image4", Measure::Top, +1},           // 下移
    {"Image2", Measure::Left, -1},          // 左移
    {"Image3", Measure::Left, +1},          // 右移
    {"CommandButton1", Measure::Height, +1},
    {"CommandButton2", Measure::Width, +1},
    {"CommandButton3", Measure::FontSize, +1},
    {"CommandButton7", Measure::Height, -1},
    {"CommandButton8", Measure::Width, -1},
    {"CommandButton9", Measure::FontSize, -1},
};

} // namespace

// The name must match exactly, case included. The result refers to a constant table, so it does
// not expire.
const Nudge& nudgeFor(std::string_view command) {
    for (const Nudge& n : kNudges)
        if (n.command == command) return n;
    throw std::logic_error("no nudge is bound to " + std::string(command));
}

bool takesValue(Measure measure, double value) {
    switch (measure) {
    case Measure::Top:
    case Measure::Left: return true;
    case Measure::Height:
    case Measure::Width: return value > 0;
    // Both ends are allowed: 1 and 2048 pass, 0.5 does not.
    case Measure::FontSize: return value >= 1 && value <= 2048;
    }
    // Reached only by a value outside the enumeration, which is refused.
    return false;
}

} // namespace layout
