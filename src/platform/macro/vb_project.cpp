/*
 * Keeps a project's ordered list of components in step with the workbook's sheets and hands it out
 * to macro code and the platform. Look-ups by name, the list itself and the standard modules all
 * go through components(), which runs syncDocuments() first; that compares the sheets' version
 * with the last one seen and rebuilds nothing when they match. The order of the list is a rule
 * that insertions keep: `ThisWorkbook`, the sheets' document modules, then the standard modules.
 * Guarded members call checkAccess(), the others do not.
 */
#include "platform/macro/vb_project.h"

#include <algorithm>

#include "platform/macro/bindings.h"
#include "platform/macro/code_module.h"
#include "platform/macro/interpreter.h"
#include "platform/macro/procedure_scan.h"
#include "platform/macro/vb_components.h"
#include "platform/vb/error.h"

namespace macro {

VBProject::VBProject()
    : componentsObject_(std::make_shared<macro::VBComponents>(*this)),
      bindings_(std::make_shared<Bindings>()),
      interpreter_(std::make_unique<Interpreter>(*this)) {
    // This has to be the first element: thisWorkbook() returns the front of the list without
    // searching, and syncDocuments() does not remove it.
    components_.push_back(std::make_shared<VBComponent>(this, kThisWorkbook, vbext_ct_Document));
}

VBProject::~VBProject() = default;

const com::DispatchTable<VBProject>& VBProject::dispatchTable() {
    static const com::DispatchTable<VBProject> table({
        com::property<VBProject>("Name", 1, [](VBProject& p) { return vb::Variant(p.Name()); }),
        com::property<VBProject>("VBComponents", 2, [](VBProject& p) {
            p.checkAccess();
            return vb::Variant(std::static_pointer_cast<vb::Object>(p.componentsObject_));
        }),
    });
    return table;
}

const std::string& VBProject::Name() const {
    checkAccess();
    return name_;
}

macro::VBComponents& VBProject::VBComponents() {
    checkAccess();
    return *componentsObject_;
}

void VBProject::checkAccess() const {
    if (accessCheck_) accessCheck_();
}

void VBProject::setSheetCodeNames(std::function<std::vector<std::string>()> codeNames,
                                  std::function<uint64_t()> version) {
    sheetCodeNames_ = std::move(codeNames);
    sheetsVersion_ = std::move(version);
    // A new source may report the same version number as the old one, so the remembered number
    // must go or the sync below would be skipped.
    syncedVersion_.reset();
    syncDocuments();
}

void VBProject::syncDocuments() {
    if (!sheetCodeNames_) return;
    if (sheetsVersion_) {
        const uint64_t version = sheetsVersion_();
        // An empty `syncedVersion_` equals no version, so a reset forces a full pass even when the
        // sheets have not changed.
        if (syncedVersion_ == version) return;
        syncedVersion_ = version;
    }
    std::vector<std::string> names = sheetCodeNames_();
    auto isSheet = [&](const std::string& n) {
        return std::any_of(names.begin(), names.end(), [&](const std::string& s) { return sameName(s, n); });
    };
    // A sheet's module goes with the sheet, so a later sheet that gets the same code name
    // does not inherit its code.
    std::erase_if(components_, [&](const std::shared_ptr<VBComponent>& c) {
        // Standard modules fail the first test and stay. `ThisWorkbook` is a document module
        // without a sheet, so it needs its own exemption.
        return c->isDocument() && !sameName(c->name(), kThisWorkbook) && !isSheet(c->name());
    });
    for (const std::string& n : names) {
        // A component of either sort with this name counts, which keeps names unique: a code name
        // listed twice gets one module.
        bool known = std::any_of(components_.begin(), components_.end(),
                                 [&](const std::shared_ptr<VBComponent>& c) { return sameName(c->name(), n); });
        if (known) continue;
        // Document modules stand before the standard modules, in the order the sheets appeared.
        auto firstStandard = std::find_if(components_.begin(), components_.end(),
                                          [](const std::shared_ptr<VBComponent>& c) { return !c->isDocument(); });
        // ThisWorkbook, Sheet1, Module1 becomes ThisWorkbook, Sheet1, Sheet2, Module1 when Sheet2
        // appears. Without a standard module the search gives the end, and the new one is
        // appended.
        components_.insert(firstStandard, std::make_shared<VBComponent>(this, n, vbext_ct_Document));
    }
}

std::shared_ptr<VBComponent> VBProject::addStandardModule(const std::string& name, const std::string& text) {
    // The look-up also syncs, so the name of a sheet added a moment ago is already seen as taken.
    if (component(name)) vb::raise(vb::Err::InvalidCall, "Name conflicts with existing module, project, or object library");
    auto c = std::make_shared<VBComponent>(this, name, vbext_ct_StdModule);
    c->code().setText(text);
    components_.push_back(c);
    return c;
}

std::shared_ptr<VBComponent> VBProject::component(const std::string& name) {
    for (const auto& c : components())
        if (sameName(c->name(), name)) return c;
    return nullptr;
}

std::shared_ptr<VBComponent> VBProject::documentModule(const std::string& codeName) {
    // A standard module that holds the name gives null rather than a second component with the
    // same name.
    if (auto c = component(codeName)) return c->isDocument() ? c : nullptr;
    auto firstStandard = std::find_if(components_.begin(), components_.end(),
                                      [](const std::shared_ptr<VBComponent>& c) { return !c->isDocument(); });
    // A module made for a code name no sheet has goes again at the next look-up.
    syncedVersion_.reset();
    return *components_.insert(firstStandard, std::make_shared<VBComponent>(this, codeName, vbext_ct_Document));
}

// The result refers to the live list. A later look-up can insert or erase elements in it, so
// iterators must not be kept across calls that may look up components.
const std::vector<std::shared_ptr<VBComponent>>& VBProject::components() {
    syncDocuments();
    return components_;
}

std::vector<std::shared_ptr<VBComponent>> VBProject::standardModules() {
    std::vector<std::shared_ptr<VBComponent>> out;
    for (const auto& c : components())
        if (c->type() == vbext_ct_StdModule) out.push_back(c);
    return out;
}

void VBProject::setBindings(std::shared_ptr<Bindings> bindings) {
    // Null brings back the plain bindings, because bindings() dereferences the pointer without a
    // test.
    bindings_ = bindings ? std::move(bindings) : std::make_shared<Bindings>();
}

} // namespace macro
