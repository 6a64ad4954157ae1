#pragma once
// What the sheet looks like while the print-setup form is open: page-break preview at 100 %
// without the voucher picture, so the print area shows against the fields alone.

namespace host {
class Application;
class Worksheet;
}

namespace layout {

/// Hides every picture shape of `sheet` (the active sheet) and switches the active window to
/// page-break preview at zoom 100.
void showPrintLayout(host::Application& app, host::Worksheet& sheet);
/// Shows every picture shape of `sheet`, also one hidden before the form opened, and switches
/// the active window back to the normal view; the zoom stays.
void leavePrintLayout(host::Application& app, host::Worksheet& sheet);

} // namespace layout
