/*
 * Turns a value into text by a pattern. Format is the entry: it looks the pattern up among the
 * named formats, then decides whether it is a date or a number pattern, and returns the value's
 * own text when the value does not fit. Number patterns are split by sections, cut into tokens by
 * numberTokens and laid out by formatNumberSection; date patterns are walked character by
 * character in formatDate. Both allZero and formatNumberSection take their rounding from
 * decimalDigits, so the sign and the digits agree.
 */
#include "platform/vb/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/vb/conversions.h"
#include "platform/vb/date_time.h"
#include "platform/vb/utf8.h"

namespace vb {

namespace {

// ---- patterns -------------------------------------------------------------------------------

struct Token {
    enum Kind { Literal, DigitZero, DigitHash, Point, Comma, Percent } kind;
    std::string text;  // Literal only
};

// Splits a pattern into sections at ";" outside quotes and escapes.
std::vector<std::string> sections(std::string_view pattern) {
    // Starts with one empty section, so callers can use the first one even for an empty pattern.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '"') quoted = !quoted;
        if (c == '\\' && !quoted && i + 1 < pattern.size()) {
            // Escapes and quotes are copied unchanged, since numberTokens reads them again in each
            // section; "0\;0" stays one section.
            out.back() += c;
            out.back() += pattern[++i];
            continue;
        }
        if (c == ';' && !quoted) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

// Appends one UTF-8 character starting at s[i] to `out` and moves i past it.
void takeCharacter(std::string_view s, size_t& i, std::string& out) {
    size_t len = 1;
    // The lead byte gives the length: "年" starts with 0xE5 and takes 3 bytes. A sequence cut off
    // by the end of the text is taken as far as it goes. The index must be inside the text on
    // entry.
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b >= 0xF0) len = 4;
    else if (b >= 0xE0) len = 3;
    else if (b >= 0xC0) len = 2;
    len = std::min(len, s.size() - i);
    out.append(s.substr(i, len));
    i += len;
}

std::vector<Token> numberTokens(std::string_view section) {
    std::vector<Token> tokens;
    auto literal = [&](const std::string& text) {
        if (!tokens.empty() && tokens.back().kind == Token::Literal) tokens.back().text += text;
        else tokens.push_back({Token::Literal, text});
    };
    for (size_t i = 0; i < section.size();) {
        char c = section[i];
        switch (c) {
        case '0': tokens.push_back({Token::DigitZero, {}}); ++i; break;
        case '#': tokens.push_back({Token::DigitHash, {}}); ++i; break;
        case '.': tokens.push_back({Token::Point, {}}); ++i; break;
        case ',': tokens.push_back({Token::Comma, {}}); ++i; break;
        case '%': tokens.push_back({Token::Percent, {}}); ++i; break;
        case '"': {
            size_t close = section.find('"', i + 1);
            if (close == std::string_view::npos) close = section.size();
            literal(std::string(section.substr(i + 1, close - i - 1)));
            i = std::min(section.size(), close + 1);
            break;
        }
        case '\\':
            ++i;
            if (i < section.size()) {
                std::string ch;
                takeCharacter(section, i, ch);
                literal(ch);
            }
            break;
        default: {
            std::string ch;
            takeCharacter(section, i, ch);
            literal(ch);
        }
        }
    }
    return tokens;
}

bool isDigitToken(const Token& t) { return t.kind == Token::DigitZero || t.kind == Token::DigitHash; }

std::string groupThousands(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each later digit that has a multiple of three digits from itself to
        // the end: "1234567" gives "1,234,567".
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Formats |value| with one section's tokens; the caller puts any sign in front.
std::string formatNumberSection(double value, const std::vector<Token>& tokens) {
    size_t point = tokens.size();
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == Token::Point) {
            point = i;
            break;
        }
    int intZeros = 0, intPlaces = 0, fracPlaces = 0, fracZeros = 0;
    bool grouping = false, percent = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Percent) percent = true;
        if (!isDigitToken(t)) continue;
        if (i < point) {
            ++intPlaces;
            intZeros += t.kind == Token::DigitZero;
        } else {
            ++fracPlaces;
            if (t.kind == Token::DigitZero) fracZeros = fracPlaces;  // zeros up to the last "0"
        }
    }
    // A comma counts as grouping only between digit places of the whole part.
    int seen = 0;
    // In "#,##0" the comma has one of four places before it and counts; in "0," no place follows,
    // so it does not.
    for (size_t i = 0; i < point; ++i) {
        if (isDigitToken(tokens[i])) ++seen;
        else if (tokens[i].kind == Token::Comma && seen > 0 && seen < intPlaces) grouping = true;
    }
    // Scaled before rounding, so 0.125 gives "13%" with "0%" and "12.5%" with "0.0%".
    if (percent) value *= 100;
    DecimalDigits d = decimalDigits(std::fabs(value), fracPlaces);
    std::string whole = d.integer;
    while (static_cast<int>(whole.size()) < intZeros) whole.insert(whole.begin(), '0');
    // Zeros are filled in before grouping: 12 under "0,000" becomes "0012" and then "0,012".
    if (grouping) whole = groupThousands(whole);
    std::string fraction = d.fraction;
    while (static_cast<int>(fraction.size()) > fracZeros && fraction.back() == '0') fraction.pop_back();

    // Whole digits go right to left into the digit places before the point; the leftmost place
    // takes whatever is left over. Grouped digits stay together in the first place.
    std::vector<std::string> intSlots(static_cast<size_t>(intPlaces));
    if (grouping || intPlaces == 1) {
        intSlots[0] = whole;
    } else if (intPlaces > 1) {
        // 12345 under "00-00" fills the slots "12", "3", "4", "5" and so comes out as "123-45";
        // when the digits run out, the remaining slots stay empty.
        size_t pos = whole.size();
        for (int k = intPlaces - 1; k > 0 && pos > 0; --k, --pos) intSlots[static_cast<size_t>(k)] = whole.substr(pos - 1, 1);
        intSlots[0] = whole.substr(0, pos);
    }
    std::string out;
    int intIndex = 0, fracIndex = 0;
    // 12.5 under ".00" has no slot for the "12", which would be lost without this; the loop below
    // then starts at the point.
    bool wroteWhole = intPlaces == 0 && !whole.empty();
    if (wroteWhole) {
        // digits of a pattern without whole places ("." or ".00") go before the point
        size_t p = point;
        for (size_t i = 0; i < p; ++i)
            if (tokens[i].kind == Token::Literal) out += tokens[i].text;
        out += whole;
    }
    for (size_t i = wroteWhole ? point : 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        switch (t.kind) {
        case Token::Literal: out += t.text; break;
        case Token::Percent: out += '%'; break;
        case Token::Comma: break;
        case Token::Point: out += '.'; break;
        case Token::DigitZero:
        case Token::DigitHash:
            if (i < point) {
                out += intSlots[static_cast<size_t>(intIndex++)];
            } else {
                // Trimmed zeros leave their places unwritten: 1.5 under "0.0##" gives "1.5".
                if (fracIndex < static_cast<int>(fraction.size())) out += fraction[static_cast<size_t>(fracIndex)];
                ++fracIndex;
            }
            break;
        }
    }
    return out;
}

// Must count places and scale percent as formatNumberSection does, or a sign could appear on a
// shown zero: -0.001 rounds to nothing under "0.00" but not under "0.0%".
bool allZero(double value, const std::vector<Token>& tokens) {
    int fracPlaces = 0;
    bool afterPoint = false, percent = false;
    for (const Token& t : tokens) {
        if (t.kind == Token::Point) afterPoint = true;
        if (t.kind == Token::Percent) percent = true;
        if (afterPoint && isDigitToken(t)) ++fracPlaces;
    }
    DecimalDigits d = decimalDigits(std::fabs(percent ? value * 100 : value), fracPlaces);
    return d.integer.empty() && d.fraction.find_first_not_of('0') == std::string::npos;
}

std::string formatNumber(double value, std::string_view pattern) {
    std::vector<std::string> secs = sections(pattern);
    std::vector<Token> positive = numberTokens(secs[0]);
    // The second section shows the amount without a sign, so it must bring its own: -5 under
    // "0;(0)" gives "(5)". An empty section falls back to the first.
    if (value < 0 && secs.size() >= 2 && !secs[1].empty())
        return formatNumberSection(value, numberTokens(secs[1]));
    if (value == 0 && secs.size() >= 3 && !secs[2].empty())
        return formatNumberSection(value, numberTokens(secs[2]));
    std::string body = formatNumberSection(value, positive);
    // A negative amount that rounds to nothing is shown without its sign.
    return value < 0 && !allZero(value, positive) ? "-" + body : body;
}

// ---- dates ----------------------------------------------------------------------------------

bool isDatePattern(std::string_view pattern) {
    bool quoted = false;
    bool dateLetter = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\\') {
            ++i;
            continue;
        }
        // A digit place outside quotes and escapes settles it as a number pattern, wherever it
        // stands, so "0 days" is one despite its d, y and s.
        if (c == '0' || c == '#') return false;
        switch (c) {
        case 'y': case 'Y': case 'm': case 'M': case 'd': case 'D':
        case 'h': case 'H': case 'n': case 'N': case 's': case 'S': dateLetter = true; break;
        default: break;
        }
    }
    return dateLetter;
}

std::string twoDigits(int32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string formatDate(Date date, std::string_view pattern) {
    DateParts p = dateParts(date);
    std::string out;
    bool afterHour = false;  // an m right after an hour is the minute
    for (size_t i = 0; i < pattern.size();) {
        // Letters count regardless of case, and a run of the same letter is one field, so "YYYY"
        // and "yyyy" read alike.
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[i])));
        size_t run = 1;
        while (i + run < pattern.size() &&
               std::tolower(static_cast<unsigned char>(pattern[i + run])) == c)
            ++run;
        switch (c) {
        case 'y':
            if (run >= 3) out += std::to_string(p.year);
            else if (run == 2) out += twoDigits(p.year % 100);
            else {
                // A single y is the day of the year: for 1 February 2026 the serials differ by 31,
                // and adding 1 gives 32.
                int32_t first = static_cast<int32_t>(DateSerial(p.year, 1, 1).serial);
                out += std::to_string(static_cast<int32_t>(std::trunc(date.serial)) - first + 1);
            }
            afterHour = false;
            break;
        case 'm':
            // "hh:mm" gives the minute, "yyyy-mm" the month; three or more m after an hour also
            // give the month.
            if (afterHour && run <= 2) out += run == 2 ? twoDigits(p.minute) : std::to_string(p.minute);
            else out += run >= 2 ? twoDigits(p.month) : std::to_string(p.month);
            afterHour = false;
            break;
        case 'd':
            out += run >= 2 ? twoDigits(p.day) : std::to_string(p.day);
            afterHour = false;
            break;
        case 'h':
            out += run >= 2 ? twoDigits(p.hour) : std::to_string(p.hour);
            afterHour = true;
            break;
        case 'n':
            out += run >= 2 ? twoDigits(p.minute) : std::to_string(p.minute);
            afterHour = false;
            break;
        case 's':
            out += run >= 2 ? twoDigits(p.second) : std::to_string(p.second);
            afterHour = false;
            break;
        case '"': {
            size_t close = pattern.find('"', i + 1);
            if (close == std::string_view::npos) close = pattern.size();
            out.append(pattern.substr(i + 1, close - i - 1));
            i = std::min(pattern.size(), close + 1);
            // The literal branches have already moved i, so they skip the step past the run at the
            // end of the loop.
            continue;
        }
        case '\\':
            ++i;
            if (i < pattern.size()) takeCharacter(pattern, i, out);
            continue;
        default: {
            // separators keep an hour's claim on a following m ("hh:mm")
            size_t at = i;
            takeCharacter(pattern, at, out);
            i = at;
            continue;
        }
        }
        i += run;
    }
    return out;
}

struct Named {
    const char* name;
    const char* pattern;
    bool date;
};

// The result points into a static table and stays valid; null means the pattern is not a name and
// is to be read itself.
const Named* namedPattern(std::string_view pattern) {
    static const Named table[] = {
        {"general number", "", false},        {"fixed", "0.00", false},
        {"standard", "#,##0.00", false},      {"percent", "0.00%", false},
        {"short date", "yyyy-mm-dd", true},   {"long date", "yyyy年m月d日", true},
        {"general date", "", true},           {"long time", "hh:nn:ss", true},
        {"short time", "hh:nn", true},
    };
    std::string low;
    for (char c : pattern) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Named& n : table)
        if (low == n.name) return &n;
    return nullptr;
}

} // namespace

// Rounds on 15 significant decimal digits, not on the binary value, with halves going away from
// zero: 1.005 with 2 decimals gives "1" and "01", though the stored double lies slightly below.
DecimalDigits decimalDigits(double value, int decimals) {
    DecimalDigits out;
    out.fraction.assign(static_cast<size_t>(std::max(0, decimals)), '0');
    value = std::fabs(value);
    if (value == 0 || !std::isfinite(value)) return out;
    char buf[64];
    // The same digits as printf's "%.14e", without going through the whole of printf.
    *std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific, 14).ptr = '\0';
    // buf is d.dddddddddddddde±XX: 15 significant digits and the exponent
    std::string digits;
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    // digits[k] has place value 10^(exponent - k); keep places down to 10^-decimals
    int keep = exponent + 1 + decimals;
    // The first digit lies more than one place below the last one kept, so it cannot round up:
    // 0.0009 with 2 decimals is zero. With keep at 0 the first digit still decides, and 0.009
    // becomes 0.01.
    if (keep < 0) return out;
    if (keep < static_cast<int>(digits.size())) {
        bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            int k = keep - 1;
            while (k >= 0 && digits[static_cast<size_t>(k)] == '9') digits[static_cast<size_t>(k--)] = '0';
            if (k >= 0) ++digits[static_cast<size_t>(k)];
            else {
                // The carry ran through every kept digit: 9.996 with 2 decimals goes from "999" to
                // "000" to "1000", and the exponent rises from 0 to 1 to give 10.00.
                digits.insert(digits.begin(), '1');
                ++exponent;
            }
        }
    }
    // Lay the kept digits out on their places.
    int intDigits = exponent + 1;
    std::string whole, fraction;
    for (int place = intDigits - 1, k = 0; place >= -decimals; --place, ++k) {
        // Places past the 15 digits are filled with zeros, so a large value keeps its magnitude.
        char digit = k < static_cast<int>(digits.size()) && k >= 0 ? digits[static_cast<size_t>(k)] : '0';
        if (place >= 0) whole += digit;
        else fraction += digit;
    }
    if (intDigits <= 0) {
        // leading places below 10^0 that the digit string does not start with are zeros
        fraction.assign(static_cast<size_t>(decimals), '0');
        // 0.05 with 2 decimals has exponent -2, so its 5 goes to index 1 and the fraction becomes
        // "05"; the loop above started at the 5 and gave only "5".
        for (int k = 0; k < static_cast<int>(digits.size()); ++k) {
            int place = exponent - k;
            int index = -place - 1;
            if (index >= 0 && index < decimals) fraction[static_cast<size_t>(index)] = digits[static_cast<size_t>(k)];
        }
        whole.clear();
    }
    // A whole part of zero stays empty, so the pattern decides on the 0: 0.5 gives "0.50" under
    // "0.00" and ".50" under "#.00".
    size_t nz = whole.find_first_not_of('0');
    out.integer = nz == std::string::npos ? std::string() : whole.substr(nz);
    out.fraction = fraction;
    return out;
}

std::string Format(const Variant& value, std::string_view pattern) {
    if (value.isEmpty() || value.isNull()) return {};
    // Names come first, since their letters would otherwise be read as pattern characters: "Short
    // Date" holds s, h and d.
    if (const Named* n = namedPattern(pattern)) {
        if (n->date) {
            if (!value.isDate() && !IsDate(value) && !IsNumeric(value)) return value.toString();
            Date d = value.toDate();
            // An entry without a pattern of its own takes the default text from dateText.
            return *n->pattern ? formatDate(d, n->pattern) : dateText(d);
        }
        if (!IsNumeric(value)) return value.toString();
        return *n->pattern ? formatNumber(value.toDouble(), n->pattern) : numberText(value.toDouble());
    }
    if (pattern.empty()) return value.toString();
    if (isDatePattern(pattern)) {
        // A plain number is taken as a date serial, so 1 under "yyyy-mm-dd" gives "1899-12-31"; a
        // Boolean is not let in as such a number.
        if (value.isDate() || IsDate(value) || (IsNumeric(value) && !value.isBoolean()))
            return formatDate(value.toDate(), pattern);
        return value.toString();
    }
    if (!IsNumeric(value) && !value.isDate()) return value.toString();
    return formatNumber(value.toDouble(), pattern);
}

} // namespace vb
