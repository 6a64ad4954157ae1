#include "platform/host/worksheet_function.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/vb/conversions.h"
#include "platform/vb/date_time.h"
#include "platform/vb/format.h"
#include "platform/vb/variant.h"

namespace host {

namespace {

const char* const kNumerals[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
// Units of the places inside a group of four, lowest first.
const char* const kPlaceUnits[] = {"", "拾", "佰", "仟"};

std::string numeralsOf(std::string_view digits) {
    std::string out;
    for (char c : digits) out += c >= '0' && c <= '9' ? kNumerals[c - '0'] : std::string(1, c);
    return out;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && startsWithNoCase(a, b);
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

// Capitals of a general-format number text such as "-1234.56" or "1.5E+20".
std::string capitalGeneral(const std::string& text) {
    std::string out;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        out += '-';
        ++i;
    }
    size_t end = text.find_first_not_of("0123456789", i);
    if (end == std::string::npos) end = text.size();
    out += capitalNumber(text.substr(i, end - i));
    // the decimals and anything after them (an exponent) go numeral by numeral
    out += numeralsOf(std::string_view(text).substr(end));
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
        auto twoPlaces = [&](int32_t v) {
            // a two-place field keeps its leading zero as 零 (零伍); 10 and above read as numbers
            return v < 10 ? std::string(kNumerals[0]) + kNumerals[v] : capitalNumber(std::to_string(v));
        };
        auto field = [&](int32_t v) { return run >= 2 ? twoPlaces(v) : capitalNumber(std::to_string(v)); };
        switch (c) {
        case 'y': {
            char buf[8];
            std::snprintf(buf, sizeof buf, run >= 3 ? "%04d" : "%02d", run >= 3 ? p.year : p.year % 100);
            out += numeralsOf(buf);
            afterHour = false;
            break;
        }
        case 'm':
            out += field(afterHour ? p.minute : p.month);
            afterHour = false;
            break;
        case 'd': out += field(p.day); afterHour = false; break;
        case 'h': out += field(p.hour); afterHour = true; break;
        case 's': out += field(p.second); afterHour = false; break;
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
            size_t end = text.find_first_not_of("0123456789", i);
            if (end == std::string::npos) end = text.size();
            std::string digits = text.substr(i, end - i);
            out += afterPoint ? numeralsOf(digits) : capitalNumber(digits);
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
std::string capitalReading(std::string_view d) {
    if (d.size() <= 4) {
        std::string out;
        bool pendingZero = false;
        for (size_t k = 0; k < d.size(); ++k) {
            const int digit = d[k] - '0';
            if (digit == 0) {
                pendingZero = true;
                continue;
            }
            if (pendingZero) out += kNumerals[0];
            out += kNumerals[digit];
            out += kPlaceUnits[d.size() - 1 - k];
            pendingZero = false;
        }
        return out;
    }
    const size_t lowPlaces = d.size() > 8 ? 8 : 4;
    std::string out = capitalReading(d.substr(0, d.size() - lowPlaces)) + (lowPlaces == 8 ? "亿" : "万");
    const std::string_view low = d.substr(d.size() - lowPlaces);
    const size_t lowFirst = low.find_first_not_of('0');
    if (lowFirst == std::string_view::npos) return out;
    if (lowFirst > 0) out += kNumerals[0];
    return out + capitalReading(low.substr(lowFirst));
}

} // namespace

// The host reads a number in groups of four digits (个, 万, 亿): the digits above the 亿 place
// are read as a number of their own followed by 亿, those above the 万 place likewise with 万.
// Zeros that end a group are not read; one 零 stands for every run of zeros that is followed by
// a digit of the same or of a lower group, however many groups the run spans (305000 reads
// 叁拾万伍仟, 30500 叁万零伍佰, 100000001 壹亿零壹).
std::string capitalNumber(const std::string& digits) {
    size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return kNumerals[0];
    return capitalReading(std::string_view(digits).substr(first));
}

std::string WorksheetFunctionText(const vb::Variant& value, const std::string& format) {
    std::string_view pattern = format;
    bool capitals = startsWithNoCase(pattern, "[DBNum2]");
    if (capitals) pattern.remove_prefix(8);
    bool general = pattern.empty() || equalsNoCase(pattern, "General") || pattern == "G/通用格式";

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
