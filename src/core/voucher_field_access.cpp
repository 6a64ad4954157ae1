#include "core/voucher_field_access.h"

#include "core/qxr_share.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/range.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/variant.h"

namespace core {

std::vector<std::shared_ptr<host::OLEObject>> sheetObjects() { return QXRShare::activeSheet().OLEObjects().items(); }

bool isInputField(const host::OLEObject& object) { return object.ProgId() == "Forms.TextBox.1"; }

host::Field& textBoxOf(const host::OLEObject& object) {
    auto field = object.field();
    if (!field) vb::raise(vb::Err::NotSupported);
    return *field;
}

host::OLEObject& namedObject(const std::string& name) {
    // The collection hands out a shared object that the sheet keeps alive while it holds it.
    return *QXRShare::activeSheet().OLEObjects().Item(name);
}

host::Field& namedTextBox(const std::string& name) { return textBoxOf(namedObject(name)); }

std::map<std::string, int32_t> amountGridSizes(const std::vector<std::shared_ptr<host::OLEObject>>& objects) {
    std::map<std::string, int32_t> sizes;
    for (const auto& o : objects)
        if (isInputField(*o) && QXRShare::NamePart(o->Name(), 1) == "X11") ++sizes[QXRShare::NamePart(o->Name(), 3)];
    return sizes;
}

std::string activeCellText(const std::string& address) {
    return QXRShare::activeSheet().Range(address)->Value().toString();
}

} // namespace core
