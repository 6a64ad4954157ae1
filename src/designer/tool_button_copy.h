#pragma once
// The four tool-button shapes of a voucher sheet ("目录", "栏位调整", "清空", "打印"): copies
// of the masters that the parameter sheet keeps, placed in a column beside the voucher picture.

namespace host {
class Application;
class Worksheet;
}

namespace designer {

/// One tool button and the top its copy takes on a voucher sheet, in points.
struct ToolButtonPlace {
    const char* name;
    double top;
};

inline constexpr ToolButtonPlace kToolButtonPlaces[] = {
    {"目录", 20},
    {"栏位调整", 75},
    {"清空", 125},
    {"打印", 175},
};

/// Copies the parameter sheet's four masters onto `voucher` (the active sheet), visible and not
/// printed, at left `left` and their tops; the parameter sheet is left unprotected with its
/// masters visible and A1 selected, and `voucher` is active again. Every failing step is passed
/// over; when the parameter sheet lacks a master nothing is pasted and `voucher` keeps the tool
/// buttons it has. Copies from an earlier run are replaced, so each button is there once.
void copyToolButtons(host::Application& app, host::Worksheet& voucher, double left);

} // namespace designer
