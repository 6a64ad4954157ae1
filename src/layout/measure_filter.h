#pragma once
// The filter of the measure boxes, where a person types a length in centimetres: the four
// boxes of frmInputinit and the two blank boxes of frmPagesetup share it. Call
// `layout::filterMeasureBox(box)` first thing in the box's Change handler; each cut it makes
// changes the text, which runs the handler (and so the filter) again, nested.

namespace forms {
class TextBox;
}

namespace layout {

/// Keeps `box` to digits and points: without a point at most 3 characters, with one at most
/// two characters after the first point, which stands at position 10 at the latest. The cut
/// comes before the removal of other characters, so a pasted "12a34" leaves "12".
void filterMeasureBox(forms::TextBox& box);

} // namespace layout
