#pragma once
// How wide the columns of a list box or combo box's list are, from `ColumnWidths`: entries
// separated by ";", each a number of points or one with the unit "pt", "cm" or "in"; blank or -1
// lets the list work the width out: what the given widths leave, shared among those columns, at
// least 72 points each when the list has more than one column. 0 hides a column.

#include <optional>
#include <string_view>
#include <vector>

namespace forms {

class ListControl;

/// The widths `ColumnWidths` gives, in points, an empty entry for a column left to the list;
/// none when some entry is not a width.
std::optional<std::vector<std::optional<double>>> parseColumnWidths(std::string_view text);

/// The width of each of the list's `ColumnCount` columns, in points, in a list whose rows are
/// `width` wide.
std::vector<double> columnPoints(const ListControl& list, double width);

} // namespace forms
