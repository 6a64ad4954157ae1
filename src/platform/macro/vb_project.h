#pragma once
// A workbook's macro project: its components (standard modules, one document module per sheet
// code name, `ThisWorkbook`), the host's trust check on every access from code, and the
// interpreter that runs its procedures.

#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/macro/vb_component.h"

namespace macro {

class Bindings;
class Interpreter;
class VBComponents;

/// The name of the workbook's own document module.
inline constexpr const char* kThisWorkbook = "ThisWorkbook";

class VBProject : public com::DispatchObject<VBProject> {
public:
    VBProject();
    ~VBProject() override;

    std::string typeName() const override { return "VBProject"; }
    static const com::DispatchTable<VBProject>& dispatchTable();

    /// The project's name ("VBAProject").
    const std::string& Name() const;
    macro::VBComponents& VBComponents();

    // --- the platform's own access, never guarded ---------------------------------------
    /// Installs what decides whether code may reach the project model: it raises the host's
    /// error when access is refused. Without one, access is always allowed.
    void setAccessCheck(std::function<void()> check) { accessCheck_ = std::move(check); }
    /// Raises the host's error when code may not reach the project model now.
    void checkAccess() const;

    /// Installs where the sheets' code names come from, so that every sheet has its document
    /// module (made on the first look-up after the sheet appears, dropped with the sheet), and
    /// what tells that they may have changed: a version that changes with every sheet added or
    /// removed and every code name changed. The modules are brought in step only then, since
    /// every event looks components up several times. Without a version they are brought in
    /// step on every look-up.
    void setSheetCodeNames(std::function<std::vector<std::string>()> codeNames,
                           std::function<uint64_t()> version = {});

    /// Adds a standard module with `text`; error 5 when a component has the name already.
    std::shared_ptr<VBComponent> addStandardModule(const std::string& name, const std::string& text = {});
    /// The component of that name (case ignored), or null.
    std::shared_ptr<VBComponent> component(const std::string& name);
    /// The document module of the sheet with code name `codeName`, made when missing.
    std::shared_ptr<VBComponent> documentModule(const std::string& codeName);
    VBComponent& thisWorkbook() { return *components_.front(); }
    /// Every component, in the project's order: `ThisWorkbook`, the sheets' modules as they
    /// appeared, the standard modules as they were added.
    const std::vector<std::shared_ptr<VBComponent>>& components();
    /// The standard modules, in order.
    std::vector<std::shared_ptr<VBComponent>> standardModules();

    /// What the project's code reaches outside itself (controls, host objects); the plain
    /// bindings until something else is installed.
    void setBindings(std::shared_ptr<Bindings> bindings);
    Bindings& bindings() const { return *bindings_; }
    /// The interpreter that runs this project's procedures and keeps its module variables.
    Interpreter& interpreter() { return *interpreter_; }

private:
    void syncDocuments();

    std::string name_ = "VBAProject";
    std::function<void()> accessCheck_;
    std::function<std::vector<std::string>()> sheetCodeNames_;
    std::function<uint64_t()> sheetsVersion_;
    /// The sheets' version the document modules were last brought in step with; empty when
    /// the components changed otherwise since.
    std::optional<uint64_t> syncedVersion_;
    std::vector<std::shared_ptr<VBComponent>> components_;
    std::shared_ptr<macro::VBComponents> componentsObject_;
    std::shared_ptr<Bindings> bindings_;
    std::unique_ptr<Interpreter> interpreter_;
};

} // namespace macro
