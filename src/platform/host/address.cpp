/*
 * Turns address text into rectangles of cells and back. Reading splits the text at commas, each
 * piece at its colon, and parses each end as a corner that may lack a row or a column; one bad
 * piece fails the whole address. Writing picks the column, row or cell form from the extent of the
 * area. Row or column 0 means "absent" while parsing and does not reach a finished area.
 */
#include "platform/host/address.h"

#include <cctype>

#include "platform/host/xl_constants.h"
#include "platform/vb/error.h"

namespace host {

bool Area::wholeColumns() const { return top == 1 && bottom == MaxRows; }
bool Area::wholeRows() const { return left == 1 && right == MaxColumns; }

// Base 26 without a zero digit, hence the column - 1 in both steps. For 28 the first pass gives B
// and leaves 1, the second puts A in front: "AB". Zero or a negative number gives an empty text.
std::string columnLetters(int column) {
    std::string letters;
    while (column > 0) {
        int digit = (column - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

int columnNumber(std::string_view letters) {
    // The length limit also keeps n small: three letters reach at most 18278 ("ZZZ").
    if (letters.empty() || letters.size() > 3) return 0;
    int n = 0;
    for (char ch : letters) {
        if (!std::isalpha(static_cast<unsigned char>(ch))) return 0;
        // A counts as 1, so "IV" is 9 * 26 + 22 = 256.
        n = n * 26 + (std::toupper(static_cast<unsigned char>(ch)) - 'A' + 1);
    }
    return n <= MaxColumns ? n : 0;
}

namespace {

// One end of an area reference: a column, a row, or both ("$C$3", "AA", "$5").
struct Corner {
    int row = 0;     // 0: no row given
    int column = 0;  // 0: no column given
};

// Reads an optional column, then an optional row, and fails unless the whole text is used up and
// at least one of them was found. Spaces are not skipped here, so "A1 : B2" is refused.
std::optional<Corner> parseCorner(std::string_view s) {
    Corner c;
    size_t i = 0;
    if (i < s.size() && s[i] == '$') ++i;
    size_t letters = i;
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
    // With no letters, a leading "$" already consumed belongs to the row, as in "$5", and a digit
    // has to follow it.
    if (i > letters) {
        c.column = columnNumber(s.substr(letters, i - letters));
        if (c.column == 0) return std::nullopt;
        if (i < s.size() && s[i] == '$') ++i;
    } else if (letters > 0 && (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i])))) {
        return std::nullopt;
    }
    size_t digits = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i != s.size()) return std::nullopt;
    if (i > digits) {
        // Checked before std::stoi, which would throw on a number too long for an int.
        if (i - digits > 5) return std::nullopt;
        c.row = std::stoi(std::string(s.substr(digits, i - digits)));
        if (c.row < 1 || c.row > MaxRows) return std::nullopt;
    }
    if (c.row == 0 && c.column == 0) return std::nullopt;
    return c;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Both ends must be of the same kind: two cells, two columns or two rows. "A1:B" and "A:5" fail,
// and so does a lone "A" or "5", because whole columns and rows need the colon.
std::optional<Area> parseArea(std::string_view text) {
    text = trim(text);
    size_t colon = text.find(':');
    auto first = parseCorner(text.substr(0, colon));
    if (!first) return std::nullopt;
    // Without a colon the one corner serves as both ends, so "B2" becomes a block of one cell.
    Corner second = *first;
    if (colon != std::string_view::npos) {
        auto s = parseCorner(text.substr(colon + 1));
        if (!s) return std::nullopt;
        second = *s;
    }
    bool firstCell = first->row && first->column, secondCell = second.row && second.column;
    Area a;
    if (firstCell && secondCell) {
        a = {first->row, first->column, second.row, second.column};
    } else if (!first->row && !second.row && colon != std::string_view::npos) {
        a = {1, first->column, MaxRows, second.column};  // whole columns
    } else if (!first->column && !second.column && colon != std::string_view::npos) {
        a = {first->row, 1, second.row, MaxColumns};  // whole rows
    } else {
        return std::nullopt;
    }
    // Corners may come in any order: "B3:A1" ends up as A1:B3, which keeps rows() and columns()
    // positive.
    if (a.top > a.bottom) std::swap(a.top, a.bottom);
    if (a.left > a.right) std::swap(a.left, a.right);
    return a;
}

std::string cellText(int row, int column, AddressForm form) {
    const char* d = form == AddressForm::Absolute ? "$" : "";
    return d + columnLetters(column) + d + std::to_string(row);
}

} // namespace

std::optional<std::vector<Area>> tryParseAddress(std::string_view text) {
    std::vector<Area> areas;
    if (trim(text).empty()) return std::nullopt;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // An empty piece fails in parseArea, so "A1," and "A1,,B2" are refused as a whole.
        auto area = parseArea(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (!area) return std::nullopt;
        areas.push_back(*area);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return areas;
}

std::vector<Area> parseAddress(std::string_view text) {
    auto areas = tryParseAddress(text);
    // The dereference below relies on vb::raise not returning.
    if (!areas) vb::raise(vb::Err::HostError, "Method 'Range' of object '_Worksheet' failed");
    return *areas;
}

std::string formatArea(const Area& a, AddressForm form) {
    const char* d = form == AddressForm::Absolute ? "$" : "";
    // The whole sheet satisfies both tests and is written as rows, from 1 to MaxRows.
    if (a.wholeColumns() && !a.wholeRows())
        return d + columnLetters(a.left) + ":" + d + columnLetters(a.right);
    if (a.wholeRows())
        return d + std::to_string(a.top) + ":" + d + std::to_string(a.bottom);
    std::string s = cellText(a.top, a.left, form);
    if (a.bottom != a.top || a.right != a.left) s += ":" + cellText(a.bottom, a.right, form);
    return s;
}

std::string formatAddress(const std::vector<Area>& areas, AddressForm form) {
    std::string s;
    for (const Area& a : areas) {
        if (!s.empty()) s += ",";
        s += formatArea(a, form);
    }
    return s;
}

bool looksLikeCellReference(std::string_view text) {
    // A1 form: one to three letters naming a column, then a row number of the grid.
    size_t i = 0;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
    if (i > 0 && i < text.size()) {
        bool digits = true;
        for (size_t j = i; j < text.size(); ++j)
            if (!std::isdigit(static_cast<unsigned char>(text[j]))) digits = false;
        // The order matters: the length test has to pass before std::stoi runs, so a long run of
        // digits cannot overflow it.
        if (digits && columnNumber(text.substr(0, i)) != 0 && text.size() - i <= 5 &&
            std::stoi(std::string(text.substr(i))) <= MaxRows)
            return true;
    }
    // R1C1 form: "R", "C", "R2", "C3", "R1C1".
    auto upper = [](char ch) { return static_cast<char>(std::toupper(static_cast<unsigned char>(ch))); };
    size_t k = 0;
    auto number = [&] {
        while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k;
    };
    if (k < text.size() && upper(text[k]) == 'R') {
        ++k;
        number();
    }
    if (k < text.size() && upper(text[k]) == 'C') {
        ++k;
        number();
    }
    // The text must be used up entirely: "R1C1" is, while "Rate" stops after its R and is no
    // reference. The k > 0 test rules out an empty text.
    return k > 0 && k == text.size();
}

} // namespace host
