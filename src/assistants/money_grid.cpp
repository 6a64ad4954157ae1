/*
 * Cuts an amount text into single digits ending in 角 and 分, lays them into a row of cells and
 * joins such cells into an amount text again. Digits are placed by their distance from the 分
 * digit, so the same list suits grids of different sizes. amountDigits makes the list, placeText
 * answers for one cell, digitGrid asks it for a whole row, and gridAmount reads the row back.
 */
#include "assistants/money_grid.h"

#include "platform/vb/string_functions.h"

namespace assistants {

namespace {

constexpr const char* kYuanSign = "￥";

// Held as text rather than as a 32-bit number: a ten-digit amount on a grid from 十亿 fits its
// cells, where the number would overflow.
std::string withoutLeadingZeros(const std::string& digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

void appendEach(std::vector<std::string>& to, const std::string& digits) {
    for (int32_t i = 1; i <= vb::Len(digits); ++i) to.push_back(vb::Mid(digits, i, 1));
}

} // namespace

std::vector<std::string> amountDigits(const std::string& s) {
    std::vector<std::string> digits;
    const int32_t p = vb::InStr(s, ".");
    // ".5" gives 5 and 0, ".50" the same; no integer digit is stored.
    if (p == 1) {
        digits.push_back(vb::Mid(s, 2, 1));
        digits.push_back(vb::Len(s) == 2 ? "0" : vb::Mid(s, 3, 1));
        return digits;
    }
    if (p == 0) {
        // Without a point even "0" keeps its integer digit: "0" gives 0, 0, 0, while "0.00" gives
        // only 0, 0.
        appendEach(digits, withoutLeadingZeros(s));
        digits.insert(digits.end(), {"0", "0"});
        return digits;
    }
    const std::string whole = vb::Left(s, p - 1);
    if (whole != "0") appendEach(digits, withoutLeadingZeros(whole));
    const std::string decimals = vb::Mid(s, p + 1);
    digits.push_back(decimals.empty() ? "0" : vb::Left(decimals, 1));
    digits.push_back(vb::Len(decimals) == 2 ? vb::Mid(decimals, 2, 1) : "0");
    return digits;
}

std::string placeText(const std::vector<std::string>& digits, int32_t place) {
    const int32_t m = static_cast<int32_t>(digits.size());
    // For 1, 2, 5, 0 the places 0 to 3 hold digits, place 4 the sign, and places from 5 on
    // nothing.
    if (place < 0 || place > m) return {};
    return place == m ? kYuanSign : digits[static_cast<size_t>(m - 1 - place)];
}

std::vector<std::string> digitGrid(const std::vector<std::string>& digits, int16_t n) {
    std::vector<std::string> grid(static_cast<size_t>(n > 0 ? n : 0));
    // As many digits as cells still fit; the sign then has no cell and is dropped.
    if (digits.size() > grid.size()) return grid;
    for (int32_t i = 0; i < n; ++i) grid[static_cast<size_t>(i)] = placeText(digits, n - 1 - i);
    return grid;
}

std::string gridAmount(const std::vector<std::string>& grid) {
    std::string amount;
    for (size_t i = 0; i < grid.size(); ++i) {
        // Adding to i instead of subtracting from the size keeps the unsigned arithmetic from
        // wrapping on an empty or one-cell grid, which gets no point.
        if (i + 2 == grid.size()) amount += ".";
        if (grid[i] != kYuanSign) amount += grid[i];
    }
    return amount;
}

} // namespace assistants
