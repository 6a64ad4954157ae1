#pragma once
// Reads a capital numeral back (壹仟零壹拾 is 1010), as a person checking a voucher would, without
// the host's own code: each digit's place comes from the unit after it (拾 佰 仟) and from the
// 万 and 亿 that close its group, and every 零 is checked against the places of the digits around
// it. Tests use it to read the host's text back to its value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qxtest {

struct CapitalReading {
    /// The value, when the text is a well-formed capital numeral.
    std::optional<uint64_t> value;
    /// Why it is not, or why a 零 stands where the host would not write one (or is missing).
    std::string fault;
};

inline CapitalReading readCapitalNumeral(std::string_view text) {
    static const std::string_view kDigits[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
    struct Digit {
        int value;
        int place;
        bool unitSeen;
        bool zeroBefore;
    };
    if (text == "零") return {0, ""};
    std::vector<Digit> digits;
    size_t wanFrom = 0, yiFrom = 0;  // the digits a following 万 or 亿 applies to start here
    bool pendingZero = false;
    auto fail = [](std::string why) { return CapitalReading{std::nullopt, std::move(why)}; };
    for (size_t i = 0; i < text.size(); i += 3) {
        const std::string_view c = text.substr(i, 3);
        int numeral = -1;
        for (int d = 0; d < 10; ++d)
            if (c == kDigits[d]) numeral = d;
        if (numeral == 0) {
            if (pendingZero || digits.empty()) return fail("零 at " + std::to_string(i / 3) + " follows no digit or another 零");
            pendingZero = true;
        } else if (numeral > 0) {
            if (!digits.empty() && !digits.back().unitSeen)
                return fail("two digits without a unit between them at " + std::to_string(i / 3));
            digits.push_back({numeral, 0, false, pendingZero});
            pendingZero = false;
        } else if (c == "拾" || c == "佰" || c == "仟") {
            if (digits.empty() || digits.back().unitSeen || pendingZero) return fail("unit without its digit at " + std::to_string(i / 3));
            digits.back().place += c == "拾" ? 1 : c == "佰" ? 2 : 3;
            digits.back().unitSeen = true;
        } else if (c == "万" || c == "亿") {
            const size_t from = c == "万" ? wanFrom : yiFrom;
            if (from == digits.size() || pendingZero) return fail(std::string(c) + " closes no digits at " + std::to_string(i / 3));
            for (size_t k = from; k < digits.size(); ++k) digits[k].place += c == "万" ? 4 : 8;
            digits.back().unitSeen = true;
            wanFrom = digits.size();
            if (c == "亿") yiFrom = digits.size();
        } else {
            return fail("no capital numeral at " + std::to_string(i / 3));
        }
    }
    if (digits.empty() || pendingZero) return fail("ends without a digit");
    uint64_t value = 0;
    for (size_t k = 0; k < digits.size(); ++k) {
        const Digit& d = digits[k];
        if (k > 0) {
            const int higher = digits[k - 1].place;
            if (d.place >= higher) return fail("places do not fall at digit " + std::to_string(k));
            // The zeros between two digits are read as one 零 unless they are exactly the zeros
            // that end the higher digit's group of four.
            const bool zeros = d.place + 1 < higher;
            const bool onlyGroupEnd = d.place + 1 == higher / 4 * 4;
            if (d.zeroBefore != (zeros && !onlyGroupEnd))
                return fail(std::string(d.zeroBefore ? "a 零" : "no 零") + " before digit " + std::to_string(k));
        } else if (d.zeroBefore) {
            return fail("starts with 零");
        }
        uint64_t term = static_cast<uint64_t>(d.value);
        for (int p = 0; p < d.place; ++p) term *= 10;
        value += term;
    }
    return {value, ""};
}

} // namespace qxtest
