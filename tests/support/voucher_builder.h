#pragma once
// Builds voucher sheets for tests: input fields with given names, places and texts, in the
// order given (which is their stacking order). Header-only.

#include <memory>
#include <string>

#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/worksheet.h"

namespace qxtest {

struct FieldSpec {
    std::string name;
    std::string text = "";
    double left = 10, top = 10, width = 80, height = 20;
    bool visible = true;
};

/// Adds an input field ("Forms.TextBox.1") named `spec.name` to `sheet`; its text is set before
/// any event routing a test installs afterwards, so building raises no events worth counting.
inline std::shared_ptr<host::OLEObject> addField(host::Worksheet& sheet, const FieldSpec& spec) {
    auto o = sheet.OLEObjects().Add("Forms.TextBox.1", spec.left, spec.top, spec.width, spec.height);
    o->setName(spec.name);
    if (!spec.text.empty()) o->field()->setText(spec.text);
    o->setVisible(spec.visible);
    return o;
}

/// The text box of the field `name` on `sheet`.
inline host::Field& field(host::Worksheet& sheet, const std::string& name) {
    return *sheet.OLEObjects().Item(name)->field();
}

} // namespace qxtest
