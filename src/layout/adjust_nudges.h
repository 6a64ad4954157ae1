#pragma once
// The ten commands of frmAdjust that change one measure of every chosen field by the step of
// the step list: the four arrows, and plus and minus for height, width and font size.

#include <string_view>

namespace layout {

/// What a nudge changes: a place or size of the field's shape, or its text box's font size.
enum class Measure { Top, Left, Height, Width, FontSize };

struct Nudge {
    std::string_view command;
    Measure measure;
    /// +1 adds the step, -1 takes it away.
    int direction;
};

/// The nudge a command runs; std::logic_error for a command that is none of the ten.
const Nudge& nudgeFor(std::string_view command);

/// Whether `value` is a size the host takes for `measure`: places take any value, heights and
/// widths must stay above 0, font sizes within the font's 1 to 2048 points.
bool takesValue(Measure measure, double value);

} // namespace layout
