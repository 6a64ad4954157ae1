#pragma once
// `VBComponents`: the components of a project, by position (from 1) or by name.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/dispatch.h"
#include "platform/macro/vb_component.h"

namespace macro {

class VBProject;

class VBComponents : public com::DispatchObject<VBComponents> {
public:
    explicit VBComponents(VBProject& project) : project_(project) {}

    std::string typeName() const override { return "VBComponents"; }
    static const com::DispatchTable<VBComponents>& dispatchTable();

    int32_t Count() const;
    /// Error 9 for a position that does not exist.
    std::shared_ptr<VBComponent> Item(int32_t index) const;
    /// By name, case ignored; error 9 when the project has no such component.
    std::shared_ptr<VBComponent> Item(const std::string& name) const;
    std::shared_ptr<VBComponent> operator()(int32_t index) const { return Item(index); }
    std::shared_ptr<VBComponent> operator()(const std::string& name) const { return Item(name); }
    /// Adds a standard module named "Module1", "Module2", ... (the lowest number free);
    /// other types are not offered here: error 5.
    std::shared_ptr<VBComponent> Add(ComponentType type);

private:
    VBProject& project_;
};

} // namespace macro
