#include "platform/vb/conversions.h"

#include <cmath>
#include <cstdlib>

#include "platform/vb/date_time.h"
#include "platform/vb/error.h"
#include "platform/vb/powers_of_ten.h"

namespace vb {

namespace {

bool skippedByVal(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// &H and &O literals: up to 16 bits they read as an Integer (so &HFFFF is -1), else as a Long.
double radixValue(std::string_view text, size_t i, int radix) {
    uint64_t v = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (skippedByVal(c)) continue;
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else break;
        if (digit >= radix) break;
        v = (v * radix + digit) & 0xFFFFFFFFull;
        any = true;
    }
    if (!any) return 0;
    if (v <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(v));
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

} // namespace

double Val(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && skippedByVal(text[i])) ++i;
    if (i + 1 < text.size() && text[i] == '&') {
        char k = text[i + 1];
        if (k == 'h' || k == 'H') return radixValue(text, i + 2, 16);
        if (k == 'o' || k == 'O') return radixValue(text, i + 2, 8);
    }
    // Gather the characters that make up the number, dropping the blanks the runtime skips.
    std::string number;
    bool point = false, exponent = false, mantissaDigits = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (skippedByVal(c)) continue;
        bool signAllowed = number.empty() || (exponent && (number.back() == 'e'));
        if ((c == '+' || c == '-') && signAllowed) {
            number += c;
        } else if (c >= '0' && c <= '9') {
            number += c;
            if (!exponent) mantissaDigits = true;
        } else if (c == '.' && !point && !exponent) {
            number += c;
            point = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && !exponent && mantissaDigits) {
            number += 'e';
            exponent = true;
        } else {
            break;
        }
    }
    if (!mantissaDigits) return 0;
    return std::strtod(number.c_str(), nullptr);  // strtod ignores an unfinished exponent
}

int16_t CInt(const Variant& value) { return value.toInteger(); }

int32_t CLng(const Variant& value) { return value.toLong(); }

double CDbl(const Variant& value) { return value.toDouble(); }

std::string CStr(const Variant& value) { return value.toString(); }

bool CBool(const Variant& value) { return value.toBool(); }

Date CDate(const Variant& value) { return value.toDate(); }

bool IsNumeric(const Variant& value) {
    switch (value.type()) {
    case VarType::Empty:
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double: return true;
    case VarType::String: {
        try {
            value.toDouble();
            // "True"/"False" convert to numbers, but the runtime does not call them numeric.
            const std::string& s = value.stringValue();
            return s != "True" && s != "False";
        } catch (const VbError&) {
            return false;
        }
    }
    default: return false;
    }
}

bool IsDate(const Variant& value) {
    if (value.type() == VarType::Date) return true;
    return value.isString() && parseDate(value.stringValue()).has_value();
}

double Round(double value, int32_t digits) {
    if (digits < 0) raise(Err::InvalidCall);
    double scale = digits <= kLargestExactPowerOfTen ? kExactPowersOfTen[digits] : std::pow(10.0, digits);
    double y = value * scale;
    double r = std::floor(y);
    double diff = y - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return r / scale;
}

double Int(double value) { return std::floor(value); }

double Fix(double value) { return std::trunc(value); }

} // namespace vb
