/*
 * Gives macro code a checked view of one component and its code module. The capitalised getters
 * and the dispatch entries run the project's access check before handing anything out, while the
 * lower-case accessors in the header skip it. A component made with a null project has no check to
 * run.
 */
#include "platform/macro/vb_component.h"

#include "platform/macro/code_module.h"
#include "platform/macro/vb_project.h"

namespace macro {

VBComponent::VBComponent(const VBProject* project, std::string name, ComponentType type)
    : project_(project), name_(std::move(name)), type_(type), code_(std::make_shared<macro::CodeModule>(project)) {}

VBComponent::~VBComponent() = default;

const com::DispatchTable<VBComponent>& VBComponent::dispatchTable() {
    static const com::DispatchTable<VBComponent> table({
        com::property<VBComponent>("Name", 1, [](VBComponent& c) { return vb::Variant(c.Name()); }),
        com::property<VBComponent>("Type", 2, [](VBComponent& c) { return vb::Variant(int32_t(c.Type())); }),
        com::property<VBComponent>("CodeModule", 3, [](VBComponent& c) {
            // This entry reads `code_` directly, to share its ownership with the Variant, so it
            // has to make the check that the getters make for the other two.
            c.checkAccess();
            return vb::Variant(std::static_pointer_cast<vb::Object>(c.code_));
        }),
    });
    return table;
}

void VBComponent::checkAccess() const {
    if (project_) project_->checkAccess();
}

const std::string& VBComponent::Name() const {
    checkAccess();
    return name_;
}

ComponentType VBComponent::Type() const {
    checkAccess();
    return type_;
}

macro::CodeModule& VBComponent::CodeModule() const {
    checkAccess();
    return *code_;
}

} // namespace macro
