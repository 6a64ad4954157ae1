#pragma once
// The host's members that macro code reaches by name. Host objects are typed C++ objects with
// no late-bound `invoke` of their own, so the few members macro code touches (a field's
// `SelStart`, `Text` and `Value`, a sheet's `Name`, the application's switches ...) are rows of
// a table that maps each name to the typed call; any other object, or a member not in the
// table, goes to the object's own `invoke`.

#include <string_view>
#include <vector>

#include "platform/vb/object.h"

namespace macro {

/// Reaches `member` of `object` through the host's table, else through the object's invoke.
vb::Variant invokeHostMember(vb::Object& object, std::string_view member, vb::CallKind kind,
                             const std::vector<vb::Variant*>& args);

} // namespace macro
