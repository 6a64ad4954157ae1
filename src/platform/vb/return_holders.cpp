/*
 * Lets script code read and write the value held for an event through late-bound calls. An empty
 * member name or "Value" in any letter case reaches the value; other names go to Object::invoke.
 */
#include "platform/vb/return_holders.h"

#include <strings.h>

#include "platform/vb/error.h"

namespace vb {

namespace {

// The size test comes first because a string_view need not end in a zero byte, and it also rules
// out longer names such as "Values".
bool isValueMember(std::string_view member) {
    return member.size() == 5 && strncasecmp(member.data(), "Value", 5) == 0;
}

} // namespace

// Value is the default member, so `KeyCode = 13` and `KeyCode.Value = 13` mean the same.
Variant ReturnInteger::invoke(std::string_view member, CallKind kind, const std::vector<Variant*>& args) {
    if (!member.empty() && !isValueMember(member)) return Object::invoke(member, kind, args);
    if (kind == CallKind::Let) {
        if (args.empty()) raise(Err::ArgumentNotOptional);
        // The assigned value is the last argument.
        value_ = args.back()->toInteger();
        return {};
    }
    return value_;
}

Variant ReturnBoolean::invoke(std::string_view member, CallKind kind, const std::vector<Variant*>& args) {
    if (!member.empty() && !isValueMember(member)) return Object::invoke(member, kind, args);
    if (kind == CallKind::Let) {
        if (args.empty()) raise(Err::ArgumentNotOptional);
        value_ = args.back()->toBool();
        return {};
    }
    return value_;
}

} // namespace vb
