#pragma once
// One component of a macro project: a standard module, a sheet's document module or the
// workbook's `ThisWorkbook` module, each with its code module.

#include <memory>
#include <string>

#include "platform/com/dispatch.h"

namespace macro {

class CodeModule;
class VBProject;

/// Component types as the project model numbers them (`vbext_ComponentType`).
enum ComponentType : int {
    vbext_ct_StdModule = 1,
    vbext_ct_ClassModule = 2,
    vbext_ct_MSForm = 3,
    vbext_ct_Document = 100,
};

class VBComponent : public com::DispatchObject<VBComponent> {
public:
    /// `project`, when given, guards the members of the model with its trust check.
    VBComponent(const VBProject* project, std::string name, ComponentType type);
    ~VBComponent() override;

    std::string typeName() const override { return "VBComponent"; }
    static const com::DispatchTable<VBComponent>& dispatchTable();

    const std::string& Name() const;
    ComponentType Type() const;
    macro::CodeModule& CodeModule() const;

    // --- the platform's own access, never guarded ---------------------------------------
    const std::string& name() const { return name_; }
    ComponentType type() const { return type_; }
    macro::CodeModule& code() const { return *code_; }
    std::shared_ptr<macro::CodeModule> codeObject() const { return code_; }
    /// Whether this is the module of a sheet or of the workbook.
    bool isDocument() const { return type_ == vbext_ct_Document; }

private:
    void checkAccess() const;

    const VBProject* project_;
    std::string name_;
    ComponentType type_;
    std::shared_ptr<macro::CodeModule> code_;
};

} // namespace macro
