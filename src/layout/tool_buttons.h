#pragma once
// The four tool-button shapes of a voucher sheet ("目录", "栏位调整", "清空", "打印") stand
// either in a column to the right of the voucher picture or in a row under it; frmAdjust's
// "按钮" switches between the two.

#include <optional>
#include <string>

namespace host {
class Worksheet;
}

namespace layout {

/// Moves the tool buttons of `sheet` into the other arrangement, as the place of "目录"
/// tells which one they are in, and gives the caption that names the new one ("横向" for the
/// row, "纵向" for the column). Nothing moves, and nullopt comes back, when "目录" lies over
/// the picture's area or the sheet lacks the picture or one of the four buttons.
std::optional<std::string> placeToolButtons(host::Worksheet& sheet);

} // namespace layout
