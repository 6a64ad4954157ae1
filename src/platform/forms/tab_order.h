#pragma once
// The order Tab takes the focus through a form's controls: by TabIndex, a frame's controls in
// its own order at the frame's place; only the controls a person can reach that take the focus
// and are TabStop.

namespace forms {

class Control;

/// The control Tab (or Shift+Tab, `backwards`) moves the focus to from `from`, round the form's
/// end; null when no other control takes it.
Control* nextInTabOrder(const Control& from, bool backwards);

} // namespace forms
