#pragma once
// The active sheet as the window shows it, for the page to draw: column widths and row heights
// in points over the part of the grid the window covers, the cells' fills and texts, and the
// drawing layer in stacking order (pictures, tool buttons, input fields with every property
// that shapes how they look and take input). Read from the same host state the snapshots and
// printouts draw from.

#include <nlohmann/json_fwd.hpp>

namespace host {
class Worksheet;
}

namespace screen {

class PictureTable;

nlohmann::json describeSheet(host::Worksheet& sheet, PictureTable& pictures);

/// What a field is called for assistive technology: the part of its name before the first
/// "_" (`付款人全称_fkrmc_1` is 付款人全称), or the whole name.
std::string displayName(const std::string& fieldName);

} // namespace screen
