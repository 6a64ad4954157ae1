#pragma once
// The base of every object that macro code and late-bound callers reach by member name:
// host objects, form controls, automation classes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/variant.h"

namespace vb {

/// How a member is reached: called, read, assigned (`x.P = v`) or set to an object (`Set x.P = o`).
enum class CallKind { Method, Get, Let, Set };

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The class name `TypeName` gives.
    virtual std::string typeName() const = 0;

    /// Late-bound access to a member. `args` point at the caller's values so that arguments
    /// passed by reference can be written back; for Let and Set the last argument is the value.
    /// The default knows no member: error 438.
    virtual Variant invoke(std::string_view member, CallKind kind, const std::vector<Variant*>& args);
};

} // namespace vb
