#include "platform/host/worksheet_function.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/vb/conversions.h"
#include "platform/vb/date_time.h"
#include "platform/vb/format.h"
#include "platform/vb/variant.h"

namespace host {

namespace {

constexpr std::string_view kNumerals[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
// Units of the places inside a group of four, lowest first.
constexpr std::string_view kPlaceUnits[] = {"", "拾", "佰", "仟"};

// Every numeral and unit is one character of three bytes, so a reading takes at most this many
// bytes a digit (a numeral, its unit, and a 零 or 万/亿 now and then). Readings are written
// straight into room made for them: amounts are read by the hundred thousand.
constexpr size_t kCharacterBytes = 3;
constexpr size_t kReadingBytesPerDigit = 3 * kCharacterBytes;

void put(char*& at, std::string_view character) {
    std::memcpy(at, character.data(), kCharacterBytes);
    at += kCharacterBytes;
}

void appendNumerals(std::string_view digits, std::string& out) {
    const size_t start = out.size();
    out.resize(start + digits.size() * kCharacterBytes);
    char* at = out.data() + start;
    for (char c : digits)
        if (c >= '0' && c <= '9')
            put(at, kNumerals[c - '0']);
        else
            *at++ = c;
    out.resize(static_cast<size_t>(at - out.data()));
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// Whether `s` starts with `lowerPrefix`, which is written in lower case, ignoring case.
bool startsWithNoCase(std::string_view s, std::string_view lowerPrefix) {
    if (s.size() < lowerPrefix.size()) return false;
    for (size_t i = 0; i < lowerPrefix.size(); ++i)
        if (asciiLower(s[i]) != lowerPrefix[i]) return false;
    return true;
}

bool equalsNoCase(std::string_view a, std::string_view lowerB) {
    return a.size() == lowerB.size() && startsWithNoCase(a, lowerB);
}

bool isDatePattern(std::string_view pattern) {
    bool quoted = false, letter = false;
    for (char c : pattern) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '0' || c == '#') return false;
        switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'y': case 'm': case 'd': case 'h': case 's': letter = true; break;
        default: break;
        }
    }
    return letter;
}

void appendCapitalNumber(std::string_view digits, std::string& out);

size_t endOfDigits(std::string_view text, size_t from) {
    while (from < text.size() && text[from] >= '0' && text[from] <= '9') ++from;
    return from;
}

// Capitals of a general-format number text such as "-1234.56" or "1.5E+20".
std::string capitalGeneral(std::string_view text) {
    std::string out;
    out.reserve(text.size() * kReadingBytesPerDigit);
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        out += '-';
        ++i;
    }
    const size_t end = endOfDigits(text, i);
    appendCapitalNumber(text.substr(i, end - i), out);
    // the decimals and anything after them (an exponent) go numeral by numeral
    appendNumerals(text.substr(end), out);
    return out;
}

// Date patterns under [DBNum2]: each number of the pattern becomes capitals by its width.
std::string capitalDate(vb::Date date, std::string_view pattern) {
    vb::DateParts p = vb::dateParts(date);
    std::string out;
    bool afterHour = false;
    for (size_t i = 0; i < pattern.size();) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[i])));
        size_t run = 1;
        while (i + run < pattern.size() && std::tolower(static_cast<unsigned char>(pattern[i + run])) == c) ++run;
        auto field = [&](int32_t v) {
            // a two-place field keeps its leading zero as 零 (零伍); 10 and above read as numbers
            if (run >= 2 && v < 10) out += kNumerals[0];
            appendCapitalNumber(std::to_string(v), out);
        };
        switch (c) {
        case 'y': {
            char buf[8];
            std::snprintf(buf, sizeof buf, run >= 3 ? "%04d" : "%02d", run >= 3 ? p.year : p.year % 100);
            appendNumerals(buf, out);
            afterHour = false;
            break;
        }
        case 'm':
            field(afterHour ? p.minute : p.month);
            afterHour = false;
            break;
        case 'd': field(p.day); afterHour = false; break;
        case 'h': field(p.hour); afterHour = true; break;
        case 's': field(p.second); afterHour = false; break;
        case '"': {
            size_t close = pattern.find('"', i + 1);
            if (close == std::string_view::npos) close = pattern.size();
            out.append(pattern.substr(i + 1, close - i - 1));
            i = std::min(pattern.size(), close + 1);
            continue;
        }
        default: out.append(pattern.substr(i, run)); break;
        }
        i += run;
    }
    return out;
}

// Capitals of a text the runtime's Format wrote: whole digits read with units, decimals one by one.
std::string capitalFormatted(const std::string& text) {
    std::string out;
    bool afterPoint = false;
    for (size_t i = 0; i < text.size();) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            const size_t end = endOfDigits(text, i);
            const std::string_view digits = std::string_view(text).substr(i, end - i);
            if (afterPoint)
                appendNumerals(digits, out);
            else
                appendCapitalNumber(digits, out);
            i = end;
        } else {
            if (text[i] == '.') afterPoint = true;
            out += text[i++];
        }
    }
    return out;
}

std::optional<vb::Date> asDate(const vb::Variant& value) {
    if (value.isDate()) return value.toDate();
    if (value.isString())
        if (auto d = vb::parseDate(value.stringValue())) return d;
    if (vb::IsNumeric(value)) return vb::Date{value.toDouble()};
    return std::nullopt;
}

// The reading of digits without leading zeros, at least one of them not zero.
void writeReading(std::string_view d, char*& out) {
    if (d.size() <= 4) {
        bool pendingZero = false;
        for (size_t k = 0; k < d.size(); ++k) {
            const int digit = d[k] - '0';
            if (digit == 0) {
                pendingZero = true;
                continue;
            }
            if (pendingZero) put(out, kNumerals[0]);
            put(out, kNumerals[digit]);
            if (k + 1 < d.size()) put(out, kPlaceUnits[d.size() - 1 - k]);
            pendingZero = false;
        }
        return;
    }
    const size_t lowPlaces = d.size() > 8 ? 8 : 4;
    writeReading(d.substr(0, d.size() - lowPlaces), out);
    put(out, lowPlaces == 8 ? "亿" : "万");
    const std::string_view low = d.substr(d.size() - lowPlaces);
    const size_t lowFirst = low.find_first_not_of('0');
    if (lowFirst == std::string_view::npos) return;
    if (lowFirst > 0) put(out, kNumerals[0]);
    writeReading(low.substr(lowFirst), out);
}

void appendCapitalNumber(std::string_view digits, std::string& out) {
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) {
        out += kNumerals[0];
        return;
    }
    const size_t start = out.size();
    out.resize(start + (digits.size() - first) * kReadingBytesPerDigit);
    char* at = out.data() + start;
    writeReading(digits.substr(first), at);
    out.resize(static_cast<size_t>(at - out.data()));
}

} // namespace

// The host reads a number in groups of four digits (个, 万, 亿): the digits above the 亿 place
// are read as a number of their own followed by 亿, those above the 万 place likewise with 万.
// Zeros that end a group are not read; one 零 stands for every run of zeros that is followed by
// a digit of the same or of a lower group, however many groups the run spans (305000 reads
// 叁拾万伍仟, 30500 叁万零伍佰, 100000001 壹亿零壹).
std::string capitalNumber(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() * kReadingBytesPerDigit);
    appendCapitalNumber(digits, out);
    return out;
}

std::string WorksheetFunctionText(const vb::Variant& value, const std::string& format) {
    std::string_view pattern = format;
    bool capitals = startsWithNoCase(pattern, "[dbnum2]");
    if (capitals) pattern.remove_prefix(8);
    bool general = pattern.empty() || equalsNoCase(pattern, "general") || pattern == "G/通用格式";

    if (!general && isDatePattern(pattern)) {
        auto date = asDate(value);
        if (!date) return value.toString();
        return capitals ? capitalDate(*date, pattern) : vb::Format(*date, pattern);
    }
    if (!vb::IsNumeric(value) && !value.isDate()) return value.toString();
    if (value.isEmpty()) return general ? std::string() : vb::Format(0.0, pattern);
    double number = value.toDouble();
    if (general) {
        std::string text = vb::numberText(number);
        return capitals ? capitalGeneral(text) : text;
    }
    std::string text = vb::Format(number, pattern);
    return capitals ? capitalFormatted(text) : text;
}

} // namespace host
