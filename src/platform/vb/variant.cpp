#include "platform/vb/variant.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <algorithm>
#include <cctype>

#include "platform/vb/date_time.h"
#include "platform/vb/error.h"
#include "platform/vb/object.h"
#include "platform/vb/powers_of_ten.h"

namespace vb {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A short plain decimal ("-12.5", "0.05", "300"): fifteen digits at most, so the digits are a
// whole number a double holds exactly, and one division by an exact power of ten rounds it
// correctly, as from_chars would.
std::optional<double> shortDecimal(std::string_view text) {
    size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    uint64_t digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9' || ++count > 15) return std::nullopt;
        digits = digits * 10 + static_cast<uint64_t>(c - '0');
        if (point) ++decimals;
    }
    if (count == 0) return std::nullopt;
    const double value = static_cast<double>(digits) / kExactPowersOfTen[decimals];
    return text[0] == '-' ? -value : value;
}

// Reads a whole numeric text ("  -12.5 ", "1E3"); nothing else is a number.
std::optional<double> parseNumber(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    if (b == e) return std::nullopt;
    const std::string_view trimmed = std::string_view(text).substr(b, e - b);
    if (auto quick = shortDecimal(trimmed)) return quick;
    for (char c : trimmed)
        if (c == 'x' || c == 'X' || c == 'n' || c == 'N') return std::nullopt;  // hex, nan, inf
    // Plain decimal numbers, nearly all of them, are read without copying; from_chars rounds as
    // strtod does. What it does not take whole (a "+", a number out of range) goes to strtod.
    double quick = 0;
    const auto [stop, fault] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), quick);
    if (fault == std::errc() && stop == trimmed.data() + trimmed.size()) return quick;
    std::string core(trimmed);
    char* end = nullptr;
    double d = std::strtod(core.c_str(), &end);
    if (end != core.c_str() + core.size()) return std::nullopt;
    return d;
}

// Banker's rounding to a whole number, as CInt and CLng round.
double roundHalfEven(double d) {
    double r = std::floor(d);
    double diff = d - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return r;
}

} // namespace

VarType Variant::type() const {
    static constexpr VarType kinds[] = {VarType::Empty,  VarType::Null,   VarType::Boolean,
                                        VarType::Integer, VarType::Long,  VarType::Double,
                                        VarType::Date,   VarType::String, VarType::Object,
                                        VarType::Error};
    return kinds[v_.index()];
}

bool Variant::isNumeric() const {
    return std::holds_alternative<int16_t>(v_) || std::holds_alternative<int32_t>(v_) ||
           std::holds_alternative<double>(v_);
}

std::string Variant::toString() const {
    struct Visitor {
        std::string operator()(const Empty&) const { return {}; }
        std::string operator()(const Null&) const { raise(Err::InvalidUseOfNull); }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int16_t i) const { return std::to_string(i); }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return numberText(d); }
        std::string operator()(const Date& d) const { return dateText(d); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const std::shared_ptr<Object>&) const { raise(Err::TypeMismatch); }
        std::string operator()(const ErrorValue& e) const { return "Error " + std::to_string(e.number); }
    };
    return std::visit(Visitor{}, v_);
}

double Variant::toDouble() const {
    struct Visitor {
        double operator()(const Empty&) const { return 0; }
        double operator()(const Null&) const { raise(Err::InvalidUseOfNull); }
        double operator()(bool b) const { return b ? -1 : 0; }
        double operator()(int16_t i) const { return i; }
        double operator()(int32_t i) const { return i; }
        double operator()(double d) const { return d; }
        double operator()(const Date& d) const { return d.serial; }
        double operator()(const std::string& s) const {
            if (auto d = parseNumber(s)) return *d;
            if (s == "True") return -1;
            if (s == "False") return 0;
            raise(Err::TypeMismatch);
        }
        double operator()(const std::shared_ptr<Object>&) const { raise(Err::TypeMismatch); }
        double operator()(const ErrorValue&) const { raise(Err::TypeMismatch); }
    };
    return std::visit(Visitor{}, v_);
}

int16_t Variant::toInteger() const {
    double r = roundHalfEven(toDouble());
    if (r < -32768.0 || r > 32767.0) raise(Err::Overflow);
    return static_cast<int16_t>(r);
}

int32_t Variant::toLong() const {
    double r = roundHalfEven(toDouble());
    if (r < -2147483648.0 || r > 2147483647.0) raise(Err::Overflow);
    return static_cast<int32_t>(r);
}

bool Variant::toBool() const {
    if (auto* s = std::get_if<std::string>(&v_)) {
        std::string low;
        for (char c : *s) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (low == "true") return true;
        if (low == "false") return false;
    }
    return toDouble() != 0;
}

Date Variant::toDate() const {
    if (auto* d = std::get_if<Date>(&v_)) return *d;
    if (auto* s = std::get_if<std::string>(&v_)) {
        if (auto d = parseDate(*s)) return *d;
        raise(Err::TypeMismatch);
    }
    return Date{toDouble()};
}

std::shared_ptr<Object> Variant::toObject() const {
    if (auto* o = std::get_if<std::shared_ptr<Object>>(&v_)) {
        if (!*o) raise(Err::ObjectNotSet);
        return *o;
    }
    if (isEmpty()) raise(Err::ObjectNotSet);
    raise(Err::ObjectRequired);
}

namespace {

// Amounts are whole numbers of hundredths, and the double nearest to one below 1E11 is off it by
// far less than half the fifteenth significant digit, which falls beyond the hundredths there:
// rounding to fifteen digits gives the hundredths back, so they are written directly.
std::string hundredthsText(long long hundredths) {
    char buf[24];
    char* start = buf + sizeof buf;
    auto magnitude = static_cast<unsigned long long>(hundredths < 0 ? -hundredths : hundredths);
    const auto cents = static_cast<unsigned>(magnitude % 100);
    if (cents % 10 != 0) *--start = static_cast<char>('0' + cents % 10);
    if (cents != 0) {
        *--start = static_cast<char>('0' + cents / 10);
        *--start = '.';
    }
    magnitude /= 100;
    do {
        *--start = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (hundredths < 0) *--start = '-';
    return std::string(start, buf + sizeof buf);
}

} // namespace

std::string numberText(double d) {
    if (d == 0) return "0";
    if (std::fabs(d) < 1e11) {
        // the nearest whole number of hundredths, or one next to it: the check below tells
        const double scaled = d * 100;
        const auto hundredths = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
        if (hundredths != 0 && static_cast<double>(hundredths) / 100 == d) return hundredthsText(hundredths);
    }
    char buf[64];
    double a = std::fabs(d);
    // std::to_chars writes what printf would ("%.14E", "%.*f"), without printf's own cost.
    if (a >= 1e15 || a < 1e-15) {
        std::string s(buf, std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific, 14).ptr);
        auto epos = s.find('e');
        std::string mant = s.substr(0, epos), ex = s.substr(epos + 1);
        if (mant.find('.') != std::string::npos) {
            while (mant.back() == '0') mant.pop_back();
            if (mant.back() == '.') mant.pop_back();
        }
        char sign = ex[0];
        std::string digits = ex.substr(1);
        while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
        return mant + "E" + sign + digits;
    }
    std::string s(buf, std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed,
                                     std::max(0, 14 - static_cast<int>(std::floor(std::log10(a)))))
                           .ptr);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

namespace {

bool comparesAsNumber(const Variant& v) {
    switch (v.type()) {
    case VarType::Empty:
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double:
    case VarType::Date: return true;
    default: return false;
    }
}

int sign(double d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }

void checkComparable(const Variant& v) {
    if (v.isNull()) raise(Err::InvalidUseOfNull);
    if (v.isObject() || v.type() == VarType::Error) raise(Err::TypeMismatch);
}

} // namespace

int compare(const Variant& a, const Variant& b) {
    checkComparable(a);
    checkComparable(b);
    if (a.isString() && b.isString()) {
        // UTF-8 byte order is code point order, which is the runtime's binary compare.
        int c = a.stringValue().compare(b.stringValue());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    if (comparesAsNumber(a) && comparesAsNumber(b)) return sign(a.toDouble() - b.toDouble());
    if (a.isEmpty()) return compare(Variant(std::string()), b);
    if (b.isEmpty()) return compare(a, Variant(std::string()));
    // One text and one number: as numbers when the text reads as one, else the number is less.
    bool textFirst = a.isString();
    auto n = parseNumber(textFirst ? a.stringValue() : b.stringValue());
    double number = textFirst ? b.toDouble() : a.toDouble();
    int numberAgainstText = n ? sign(number - *n) : -1;
    return textFirst ? -numberAgainstText : numberAgainstText;
}

bool equals(const Variant& a, const Variant& b) { return compare(a, b) == 0; }

std::string concat(const Variant& a, const Variant& b) {
    auto text = [](const Variant& v) { return v.isNull() ? std::string() : v.toString(); };
    return text(a) + text(b);
}

} // namespace vb
