#pragma once
// The key code that a key-down procedure hands on: the forms library's holder object, or, from
// a caller that read it first, the plain number.

#include <memory>

namespace vb {
class ReturnInteger;
class Variant;
}

namespace core {

/// The holder `arg` carries, or a new holder of its number; error 13 for anything else.
std::shared_ptr<const vb::ReturnInteger> keyCodeArgument(const vb::Variant& arg);

} // namespace core
