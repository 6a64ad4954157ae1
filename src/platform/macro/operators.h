#pragma once
// The language's operators and typed assignment over plain values. Objects never reach these:
// the interpreter reads an object's default member first.

#include <string_view>

#include "platform/macro/syntax.h"
#include "platform/vb/variant.h"

namespace macro {

/// The binary operators other than `Is`: comparisons give Booleans, `&` a text, `+` adds
/// numbers or joins two texts, `And`/`Or` work on Booleans or bitwise on whole numbers.
/// Errors as the runtime raises them (13 for values that do not fit the operator, 6 overflow).
vb::Variant binaryOperator(std::string_view op, const vb::Variant& a, const vb::Variant& b);
/// Unary minus.
vb::Variant negate(const vb::Variant& a);
/// `Not`: Boolean negation, bitwise for whole numbers.
vb::Variant logicalNot(const vb::Variant& a);

/// `value` converted for a variable of type `kind` (Object variables take objects only: 13).
vb::Variant coerce(const vb::Variant& value, VarKind kind);
/// What a new variable of type `kind` holds (0, "", False, Nothing, Empty).
vb::Variant initialValue(VarKind kind);

/// The value `Nothing`.
vb::Variant nothing();

} // namespace macro
