#pragma once
// The voucher-template workbook's own macro code: the standard module whose public procedures
// the generated event code and the cell menu call, each forwarding to the workbook's one
// QXRVoucher object, and the ThisWorkbook module that greets the user when the workbook opens
// and answers the workbook's events.

#include <string>

namespace voucher_template {

/// The name of the standard module in the workbook's project.
inline constexpr const char* kModuleName = "QXRMacros";

/// The standard module's text, lines joined by CR LF.
std::string standardModuleText();

/// The ThisWorkbook module's text: `Workbook_Open` and the other workbook events.
std::string thisWorkbookText();

/// The macros the four tool-button shapes run, by shape name.
struct ToolButton {
    const char* shape;
    const char* macro;
};
inline constexpr ToolButton kToolButtons[] = {
    {"目录", "DiryShow"},
    {"栏位调整", "AjstShow"},
    {"清空", "TxbClear"},
    {"打印", "PrintBT"},
};

/// The button beside the printer blanks F3 and F4 of the parameter sheet: sets every voucher's
/// margins from them.
inline constexpr ToolButton kPageSetButton = {"设置页边距", "PageSet"};

} // namespace voucher_template
