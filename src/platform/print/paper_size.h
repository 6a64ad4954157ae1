#pragma once
// Paper sizes by the host's paper-size codes, in points, as the printer driver reports them.

#include <string>

#include "platform/host/xl_constants.h"

namespace print {

/// A sheet of paper in points, width across and height down.
struct PaperSize {
    double width = 0;
    double height = 0;
};

/// The paper of a host paper-size code in portrait; codes the table lacks print on A4, as a
/// driver falls back to its default paper.
PaperSize paperSize(int code);
/// The standard media name of that paper ("iso_a4_210x297mm"), as a print job asks for it;
/// codes the table lacks name A4, the paper they print on.
std::string mediaName(int code);
/// The page a sheet prints on: its paper turned to the orientation.
PaperSize pageSize(int code, host::Orientation orientation);

} // namespace print
