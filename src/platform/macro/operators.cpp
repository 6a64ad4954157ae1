#include "platform/macro/operators.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/vb/error.h"
#include "platform/vb/object.h"

namespace macro {

namespace {

bool isWhole(const vb::Variant& v) {
    vb::VarType t = v.type();
    return t == vb::VarType::Integer || t == vb::VarType::Long || t == vb::VarType::Boolean || t == vb::VarType::Empty;
}

// A whole result keeps the wider of its operands' types and overflows as they do.
vb::Variant wholeResult(double r, const vb::Variant& a, const vb::Variant& b) {
    bool bothInteger = a.type() != vb::VarType::Long && b.type() != vb::VarType::Long;
    if (bothInteger && r >= INT16_MIN && r <= INT16_MAX) return vb::Variant(static_cast<int16_t>(r));
    if (bothInteger) vb::raise(vb::Err::Overflow);
    if (r < INT32_MIN || r > INT32_MAX) vb::raise(vb::Err::Overflow);
    return vb::Variant(static_cast<int32_t>(r));
}

// -1, 0 or 1, with the runtime's rules: two texts compare as texts (binary), a text against a
// number compares as numbers (13 when the text is no number), Empty is "" or 0 as needed.
int compareValues(const vb::Variant& a, const vb::Variant& b) {
    if (a.isNull() || b.isNull()) vb::raise(vb::Err::InvalidUseOfNull);
    bool aText = a.isString() || (a.isEmpty() && b.isString());
    bool bText = b.isString() || (b.isEmpty() && a.isString());
    if (aText && bText) {
        int c = a.toString().compare(b.toString());
        return (c > 0) - (c < 0);
    }
    double x = a.toDouble(), y = b.toDouble();
    return (x > y) - (x < y);
}

vb::Variant logical(std::string_view op, const vb::Variant& a, const vb::Variant& b) {
    if (a.type() == vb::VarType::Boolean && b.type() == vb::VarType::Boolean)
        return vb::Variant(op == "And" ? (a.boolValue() && b.boolValue()) : (a.boolValue() || b.boolValue()));
    int32_t x = a.type() == vb::VarType::Boolean ? (a.boolValue() ? -1 : 0) : a.toLong();
    int32_t y = b.type() == vb::VarType::Boolean ? (b.boolValue() ? -1 : 0) : b.toLong();
    return wholeResult(op == "And" ? (x & y) : (x | y), a, b);
}

} // namespace

vb::Variant binaryOperator(std::string_view op, const vb::Variant& a, const vb::Variant& b) {
    if (op == "&") {
        if (a.isNull() && b.isNull()) return vb::Variant(vb::Null{});
        return vb::Variant((a.isNull() ? std::string() : a.toString()) + (b.isNull() ? std::string() : b.toString()));
    }
    if (op == "And" || op == "Or") return logical(op, a, b);
    if (op == "=") return vb::Variant(compareValues(a, b) == 0);
    if (op == "<>") return vb::Variant(compareValues(a, b) != 0);
    if (op == "<") return vb::Variant(compareValues(a, b) < 0);
    if (op == ">") return vb::Variant(compareValues(a, b) > 0);
    if (op == "<=") return vb::Variant(compareValues(a, b) <= 0);
    if (op == ">=") return vb::Variant(compareValues(a, b) >= 0);
    if (op == "+" && a.isString() && b.isString()) return vb::Variant(a.stringValue() + b.stringValue());
    double x = a.toDouble(), y = b.toDouble();
    if (op == "/") {
        if (y == 0 && x == 0) vb::raise(vb::Err::Overflow);
        if (y == 0) throw vb::VbError(11, "Division by zero");
        return vb::Variant(x / y);
    }
    double r = op == "+" ? x + y : op == "-" ? x - y : x * y;
    if (isWhole(a) && isWhole(b)) return wholeResult(r, a, b);
    return vb::Variant(r);
}

vb::Variant negate(const vb::Variant& a) {
    if (isWhole(a)) return wholeResult(-a.toDouble(), a, vb::Variant(int16_t(0)));
    return vb::Variant(-a.toDouble());
}

vb::Variant logicalNot(const vb::Variant& a) {
    if (a.type() == vb::VarType::Boolean) return vb::Variant(!a.boolValue());
    return wholeResult(~a.toLong(), a, vb::Variant(int16_t(0)));
}

vb::Variant coerce(const vb::Variant& value, VarKind kind) {
    switch (kind) {
    case VarKind::Variant: return value;
    case VarKind::Integer: return vb::Variant(value.toInteger());
    case VarKind::Long: return vb::Variant(value.toLong());
    case VarKind::Double: return vb::Variant(value.toDouble());
    case VarKind::String: return vb::Variant(value.toString());
    case VarKind::Boolean: return vb::Variant(value.toBool());
    case VarKind::Date: return vb::Variant(value.toDate());
    case VarKind::Object:
        if (!value.isObject()) vb::raise(vb::Err::TypeMismatch);
        return value;
    }
    return value;
}

vb::Variant initialValue(VarKind kind) {
    switch (kind) {
    case VarKind::Variant: return {};
    case VarKind::Integer: return vb::Variant(int16_t(0));
    case VarKind::Long: return vb::Variant(int32_t(0));
    case VarKind::Double: return vb::Variant(0.0);
    case VarKind::String: return vb::Variant(std::string());
    case VarKind::Boolean: return vb::Variant(false);
    case VarKind::Date: return vb::Variant(vb::Date{});
    case VarKind::Object: return nothing();
    }
    return {};
}

vb::Variant nothing() { return vb::Variant(std::shared_ptr<vb::Object>()); }

} // namespace macro
