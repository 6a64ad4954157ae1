#pragma once
// A picture of a sheet as it looks on the screen, so a person can see what a run left behind:
// at 100% zoom from cell A1, over as many whole columns and rows as it takes to show every
// cell that holds something and every visible shape. Gridlines when the sheet's window shows
// them, cell interiors and texts, then every visible shape in stacking order (the voucher
// picture, tool buttons with their texts, fields with their texts, backs and frames), printed
// or not.

#include <filesystem>

namespace host {
class Worksheet;
}

namespace print {

/// A picture's size in pixels (96 per inch, so a pixel is 0.75 point).
struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// The cells a snapshot of the sheet covers, from A1: their right and bottom edges in points.
struct SnapshotExtent {
    double width = 0;
    double height = 0;
};
SnapshotExtent snapshotExtent(host::Worksheet& sheet);

/// Draws the sheet into a PNG file at `path`; std::runtime_error when it cannot be written.
PixelSize snapshotSheet(host::Worksheet& sheet, const std::filesystem::path& path);

} // namespace print
