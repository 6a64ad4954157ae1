#include "platform/macro/host_bindings.h"

#include "platform/host/application.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/macro/host_members.h"
#include "platform/macro/procedure_scan.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"

namespace macro {

namespace {

std::shared_ptr<vb::Object> shared(vb::Object& o) {
    // Host objects live in shared pointers; one that does not is not handed to code.
    return o.weak_from_this().lock();
}

} // namespace

std::shared_ptr<host::Worksheet> HostBindings::sheetWithCodeName(std::string_view codeName) const {
    for (const auto& s : workbook_.Sheets().all())
        if (sameName(s->CodeName(), codeName)) return s;
    return nullptr;
}

std::shared_ptr<vb::Object> HostBindings::moduleObject(VBComponent& module, std::string_view name) {
    if (!module.isDocument()) return nullptr;
    if (sameName(module.name(), kThisWorkbook)) return sameName(name, "Me") ? shared(workbook_) : nullptr;
    std::shared_ptr<host::Worksheet> sheet = sheetWithCodeName(module.name());
    if (!sheet) return nullptr;
    if (sameName(name, "Me")) return sheet;
    std::shared_ptr<host::OLEObject> control = sheet->OLEObjects().find(std::string(name));
    return control ? control->Object() : nullptr;
}

std::shared_ptr<vb::Object> HostBindings::globalObject(std::string_view name) {
    host::Application& app = workbook_.Application();
    if (sameName(name, "Application")) return shared(app);
    // In code, ThisWorkbook is the workbook that holds the code, whichever workbook is active.
    if (sameName(name, "ThisWorkbook")) return shared(workbook_);
    if (sameName(name, "ActiveWorkbook")) return app.ActiveWorkbook();
    if (sameName(name, "ActiveSheet")) return app.ActiveSheet();
    return nullptr;
}

vb::Variant HostBindings::invokeMember(vb::Object& object, std::string_view member, vb::CallKind kind,
                                       const std::vector<vb::Variant*>& args) {
    return invokeHostMember(object, member, kind, args);
}

} // namespace macro
