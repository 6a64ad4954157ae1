// The hidden-cell colouring: a voucher's cells carry notes for the administrator (rule cells,
// labels) that the person filling it in must not see, so text and background share one colour.
#include "core/qxr_share.h"

#include <memory>

#include "platform/host/application.h"
#include "platform/host/range.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"

namespace QXRShare {

void colourCells(int16_t colorIndex) {
    auto& app = xlApp();
    GetApp(app);
    host::Worksheet& sheet = activeSheet();
    if (isSpecialSheet(sheet.Name())) return;
    sheet.Cells()->Select();
    auto selection = std::dynamic_pointer_cast<host::Range>(app->Selection());
    if (!selection) vb::raise(vb::Err::ObjectRequired);
    selection->Interior()->setColorIndex(colorIndex);
    selection->Font()->setColorIndex(selection->Interior()->ColorIndex());
    sheet.Cells(1, 1)->Select();
}

} // namespace QXRShare
