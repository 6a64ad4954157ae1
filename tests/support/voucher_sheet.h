#pragma once
// A voucher sheet that behaves as in the template workbook: its fields carry the event code the
// field generator writes for them, in the sheet's document module, and the template's standard
// module forwards each callback of that code to the workbook's one automation object. Typing
// into a field then runs the add-in's handlers through the macro layer, nested as the change
// procedures re-enter them. Header-only.

#include <memory>
#include <string>
#include <vector>

#include "designer/event_code.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/range.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/macro/code_module.h"
#include "platform/macro/event_router.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"
#include "platform/macro/workbook_macros.h"
#include "platform/vb/variant.h"
#include "support/host_builder.h"
#include "support/voucher_builder.h"
#include "template/template_module.h"

namespace qxtest {

/// The workbook of `host` with a macro project, the template's module and event routing;
/// fields added through it to its active sheet get their event code. One per workbook: it
/// attaches a fresh project.
class VoucherSheet {
public:
    explicit VoucherSheet(TestHost& host, const std::string& sheetName = {})
        : host_(host), project_(macro::attachProject(*host.book)), router_(*host.app) {
        project_->addStandardModule(voucher_template::kModuleName, voucher_template::standardModuleText());
        if (!sheetName.empty()) host.sheet(sheetName).Activate();
    }

    host::Worksheet& sheet() const { return host_.active(); }

    /// Adds the field to the active sheet with its text set first, then appends its event code,
    /// so that building runs no handler.
    std::shared_ptr<host::OLEObject> add(const FieldSpec& spec) {
        auto o = addField(sheet(), spec);
        // The platform's own access: the host's trust switch guards only code's access.
        macro::CodeModule& code = project_->documentModule(sheet().CodeName())->code();
        code.setText(code.text() + designer::EventText(spec.name));
        return o;
    }
    void addAll(const std::vector<FieldSpec>& specs) {
        for (const auto& s : specs) add(s);
    }

    host::Field& field(const std::string& name) const { return qxtest::field(sheet(), name); }
    std::string text(const std::string& name) const { return field(name).Text(); }
    /// Puts a value into a cell of the active sheet (a rule cell).
    void cell(const std::string& address, const std::string& value) const {
        sheet().Range(address)->setValue(vb::Variant(value));
    }

    macro::VBProject& project() const { return *project_; }

private:
    TestHost& host_;
    std::shared_ptr<macro::VBProject> project_;
    macro::EventRouter router_;
};

} // namespace qxtest
