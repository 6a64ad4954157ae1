#pragma once
// What a project's code reaches outside itself: the controls of a document module's sheet, the
// host's global objects, and the members of objects. The plain bindings know no names and call
// an object's own `invoke`; the host glue installs bindings that know the host.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/vb/object.h"

namespace macro {

class VBComponent;

class Bindings {
public:
    virtual ~Bindings();

    /// The object `name` means inside `module` beyond its own code (a control on the sheet of a
    /// document module, `Me`), or null.
    virtual std::shared_ptr<vb::Object> moduleObject(VBComponent& module, std::string_view name);
    /// The object a global name of the host means (`Application`, `ThisWorkbook`), or null.
    virtual std::shared_ptr<vb::Object> globalObject(std::string_view name);
    /// Reaches a member of `object`; the plain bindings call its own `invoke`.
    virtual vb::Variant invokeMember(vb::Object& object, std::string_view member, vb::CallKind kind,
                                     const std::vector<vb::Variant*>& args);
};

} // namespace macro
