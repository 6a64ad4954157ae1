/*
 * Supplies fallbacks for a derived class to override: both name lookups answer null, and a member
 * call goes to the object with its arguments unchanged.
 */
#include "platform/macro/bindings.h"

namespace macro {

Bindings::~Bindings() = default;

std::shared_ptr<vb::Object> Bindings::moduleObject(VBComponent&, std::string_view) { return nullptr; }

std::shared_ptr<vb::Object> Bindings::globalObject(std::string_view) { return nullptr; }

vb::Variant Bindings::invokeMember(vb::Object& object, std::string_view member, vb::CallKind kind,
                                   const std::vector<vb::Variant*>& args) {
    return object.invoke(member, kind, args);
}

} // namespace macro
