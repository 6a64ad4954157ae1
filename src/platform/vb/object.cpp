/*
 * Gives Object its destructor and a default invoke that refuses every member.
 */
#include "platform/vb/object.h"

#include "platform/vb/error.h"

namespace vb {

Object::~Object() = default;

Variant Object::invoke(std::string_view, CallKind, const std::vector<Variant*>&) {
    raise(Err::NotSupported);
}

} // namespace vb
