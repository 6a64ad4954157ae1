#pragma once
// What a workbook's macro code reaches in the host: in a sheet's document module the sheet's
// controls by name and `Me`; everywhere `Application`, `ThisWorkbook`, `ActiveWorkbook` and
// `ActiveSheet`; and the members of host objects through the host's member table.

#include "platform/macro/bindings.h"

namespace host {
class Workbook;
class Worksheet;
} // namespace host

namespace macro {

class HostBindings : public Bindings {
public:
    /// The bindings of `workbook`'s project; the workbook must outlive them (it owns the project).
    explicit HostBindings(host::Workbook& workbook) : workbook_(workbook) {}

    std::shared_ptr<vb::Object> moduleObject(VBComponent& module, std::string_view name) override;
    std::shared_ptr<vb::Object> globalObject(std::string_view name) override;
    vb::Variant invokeMember(vb::Object& object, std::string_view member, vb::CallKind kind,
                             const std::vector<vb::Variant*>& args) override;

private:
    std::shared_ptr<host::Worksheet> sheetWithCodeName(std::string_view codeName) const;

    host::Workbook& workbook_;
};

} // namespace macro
