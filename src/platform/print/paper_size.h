#pragma once
// Paper sizes by the host's paper-size codes, in points, as the printer driver reports them,
// and the standard media names a print job asks for them by.

#include <string>

#include "platform/host/xl_constants.h"

namespace host {
struct PageSetupState;
}

namespace print {

/// A sheet of paper in points, width across and height down.
struct PaperSize {
    double width = 0;
    double height = 0;
};

/// The paper of a host paper-size code in portrait; codes the table lacks print on A4, as a
/// driver falls back to its default paper.
PaperSize paperSize(int code);
/// The paper a page setup prints on, upright: for paper size 256 the sheet's own size, when it
/// has one.
PaperSize paperSize(const host::PageSetupState& setup);
/// The page a sheet prints on: its paper turned to the orientation.
PaperSize pageSize(const host::PageSetupState& setup);

/// The standard media name of the page setup's paper, as a print job asks for it:
/// "iso_a4_210x297mm" for A4, "custom_voucher_210x93mm" for a size of the sheet's own; codes
/// the table lacks name A4, the paper they print on.
std::string mediaName(const host::PageSetupState& setup);

} // namespace print
