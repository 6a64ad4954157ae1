#pragma once
// The runtime's variant: the one value type that cells, control values, macro variables and
// late-bound arguments share.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace vb {

class Object;

/// A point in time as the runtime keeps it: days since 1899-12-30, the fraction the time of day.
struct Date {
    double serial = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

/// An error value held in a variant (`CVErr`), distinct from a raised run-time error.
struct ErrorValue {
    int number = 0;
    friend bool operator==(const ErrorValue&, const ErrorValue&) = default;
};

/// The kinds a variant can hold, numbered as the runtime's `VarType` numbers them.
enum class VarType : int {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Double = 5,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
};

struct Empty {
    friend bool operator==(const Empty&, const Empty&) = default;
};
struct Null {
    friend bool operator==(const Null&, const Null&) = default;
};

class Variant {
public:
    Variant() = default;
    Variant(bool b) : v_(b) {}
    Variant(int16_t i) : v_(i) {}
    Variant(int32_t i) : v_(i) {}
    Variant(double d) : v_(d) {}
    Variant(Date d) : v_(d) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(const char* s) : v_(std::string(s)) {}
    Variant(std::shared_ptr<Object> o) : v_(std::move(o)) {}
    Variant(ErrorValue e) : v_(e) {}
    Variant(Null n) : v_(n) {}

    VarType type() const;
    bool isEmpty() const { return std::holds_alternative<Empty>(v_); }
    bool isNull() const { return std::holds_alternative<Null>(v_); }
    bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isBoolean() const { return std::holds_alternative<bool>(v_); }
    bool isDate() const { return std::holds_alternative<Date>(v_); }
    bool isNumeric() const;   // integer, long, double (not a numeric text)

    /// Text as the runtime's `CStr` gives it (numbers with 15 significant digits, dates as
    /// vb::dateText writes them, booleans "True"/"False", empty ""); an object raises error 13,
    /// Null error 94.
    std::string toString() const;
    /// Number as `CDbl`: numeric text is read (leading and trailing blanks allowed), empty is 0,
    /// other text raises error 13.
    double toDouble() const;
    /// `CInt`: banker's rounding, error 6 outside -32768..32767, error 13 for non-numeric text.
    int16_t toInteger() const;
    /// `CLng`: banker's rounding, error 6 outside the 32-bit range.
    int32_t toLong() const;
    /// `CBool`: numbers are True when not 0; "True"/"False" texts (any case) and numeric texts.
    bool toBool() const;
    /// `CDate`: a date as it is, a number as a date serial, a text vb::parseDate reads; error 13 else.
    Date toDate() const;
    /// The object held; error 424 when the variant holds something else, 91 when empty.
    std::shared_ptr<Object> toObject() const;

    bool boolValue() const { return std::get<bool>(v_); }
    const std::string& stringValue() const { return std::get<std::string>(v_); }

    /// Same kind and same value; objects compare by identity.
    bool sameAs(const Variant& other) const { return v_ == other.v_; }

    /// The alternative held, for callers that switch over every kind (std::visit).
    const auto& raw() const { return v_; }

private:
    std::variant<Empty, Null, bool, int16_t, int32_t, double, Date, std::string,
                 std::shared_ptr<Object>, ErrorValue>
        v_;
};

/// CStr's text of a double: up to 15 significant digits, no exponent from 1E-15 to below 1E15.
std::string numberText(double d);

/// How two variants compare under the `=`, `<`, `>` operators: both numeric (numbers, booleans,
/// dates, Empty) compare as numbers; both texts compare binary by character code; a number and a
/// text compare as numbers when the text reads as one, otherwise the number is the smaller;
/// Empty against a text is "". Returns -1, 0 or 1. Error 94 for Null, 13 for objects and error values.
int compare(const Variant& a, const Variant& b);
/// `a = b` as the runtime compares (see compare).
bool equals(const Variant& a, const Variant& b);
/// `a & b`: both as text, Null taken as "".
std::string concat(const Variant& a, const Variant& b);

} // namespace vb
