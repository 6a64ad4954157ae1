#include "platform/com/dispatch.h"

#include <stdexcept>
#include <strings.h>

#include "platform/vb/error.h"

namespace com {

vb::Variant Dispatchable::invoke(std::string_view member, vb::CallKind kind, const Args& args) {
    return Invoke(GetIDsOfNames(member), kind, args);
}

vb::Variant invokeById(vb::Object& object, DispId id, vb::CallKind kind, const Args& args) {
    auto* dispatchable = dynamic_cast<Dispatchable*>(&object);
    if (!dispatchable) detail::unknownMember();
    return dispatchable->Invoke(id, kind, args);
}

DispId dispIdOf(const vb::Object& object, std::string_view member) {
    const auto* dispatchable = dynamic_cast<const Dispatchable*>(&object);
    if (!dispatchable) detail::unknownMember();
    return dispatchable->GetIDsOfNames(member);
}

vb::Variant& argument(const Args& args, size_t index) {
    if (index >= args.size() || !args[index]) vb::raise(vb::Err::ArgumentNotOptional);
    return *args[index];
}

namespace detail {

// Member names are looked up as the runtime looks them up: ASCII letters without case; other
// characters (the Chinese names some members carry) must match exactly.
bool sameMemberName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

void unknownMember() { vb::raise(vb::Err::NotSupported); }

void checkUnique(const std::vector<std::pair<std::string_view, DispId>>& rows) {
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (sameMemberName(rows[i].first, rows[j].first) || rows[i].second == rows[j].second)
                throw std::logic_error("dispatch table names a member or an id twice: " +
                                       std::string(rows[j].first));
}

} // namespace detail

} // namespace com
