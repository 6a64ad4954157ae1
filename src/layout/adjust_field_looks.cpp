#include "layout/adjust_field_looks.h"

#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/worksheet.h"

namespace layout {

namespace {

void eachInputField(host::Worksheet& sheet, int borderStyle) {
    for (const auto& o : sheet.OLEObjects().items()) {
        if (o->ProgId() != "Forms.TextBox.1") continue;
        host::Field& box = *o->field();
        box.setBorderStyle(borderStyle);
        box.setBackStyle(host::fmBackStyleTransparent);
        box.setBackColor(host::kColorWindowBackground);
    }
}

} // namespace

void resetFieldLooks(host::Worksheet& sheet) { eachInputField(sheet, host::fmBorderStyleNone); }

void showChosenField(host::Worksheet& sheet, const std::string& chosen) {
    eachInputField(sheet, host::fmBorderStyleSingle);
    // Only input fields are ever listed, but a renamed object of another kind has no text box.
    auto box = sheet.OLEObjects().Item(chosen)->field();
    if (!box) return;
    box->setBackStyle(host::fmBackStyleOpaque);
    box->setBackColor(host::kColorActiveCaption);
}

} // namespace layout
