#pragma once
// A1 cell addresses: reading the forms the host accepts ("A1", "$C$3:$E$10", "A1:B2,D4",
// "AA:AB", "3:5") and writing them back in the host's absolute or relative form.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// A rectangular block of cells, 1-based and inclusive.
struct Area {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;

    int rows() const { return bottom - top + 1; }
    int columns() const { return right - left + 1; }
    bool contains(int row, int column) const {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
    /// Every row of the sheet, that is whole columns ("AA:AB").
    bool wholeColumns() const;
    /// Every column of the sheet, that is whole rows ("3:5").
    bool wholeRows() const;
    friend bool operator==(const Area&, const Area&) = default;
};

/// Whether an address is written with "$" (the host's default) or without.
enum class AddressForm { Absolute, Relative };

/// Column letters of a column number: 1 → "A", 27 → "AA".
std::string columnLetters(int column);
/// Column number of column letters (any case); 0 when they name no column of the grid.
int columnNumber(std::string_view letters);

/// The areas of an address; nothing when the host would not take the text as a reference.
std::optional<std::vector<Area>> tryParseAddress(std::string_view text);
/// The areas of an address; error 1004 when the host would not take the text as a reference.
std::vector<Area> parseAddress(std::string_view text);

/// One area as the host writes it: "$A$1", "$C$3:$E$10", "$AA:$AB", "$3:$5".
std::string formatArea(const Area& area, AddressForm form = AddressForm::Absolute);
/// Several areas joined by ",".
std::string formatAddress(const std::vector<Area>& areas, AddressForm form = AddressForm::Absolute);

/// Whether a text would be read as a cell reference in A1 or R1C1 form ("A1", "iv65536",
/// "R1C1", "R", "C"), which the host refuses as a defined name.
bool looksLikeCellReference(std::string_view text);

} // namespace host
