#pragma once
// The host's numbered constants that callers pass to its members, numbered as the host numbers
// them so that values coming from macro code can be cast straight in.

namespace host {

/// The grid's size: 65536 rows of 256 columns ("A" to "IV").
inline constexpr int MaxRows = 65536;
inline constexpr int MaxColumns = 256;

/// Colour index meaning "no fill" (interior) and "automatic" (font).
inline constexpr int ColorIndexNone = -4142;
inline constexpr int ColorIndexAutomatic = -4105;

/// `End`'s direction.
enum class Direction : int { Up = -4162, Down = -4121, ToLeft = -4159, ToRight = -4161 };
/// How `Insert` makes room.
enum class InsertShift : int { Down = -4121, ToRight = -4161 };
/// How `Delete` closes the gap.
enum class DeleteShift : int { Up = -4162, ToLeft = -4159 };

/// `Find`: whole-cell or part matching.
enum class LookAt : int { Whole = 1, Part = 2 };
/// `Find`: walk the range row by row or column by column.
enum class SearchOrder : int { ByRows = 1, ByColumns = 2 };
/// `Find`: forwards or backwards from the start cell.
enum class SearchDirection : int { Next = 1, Previous = 2 };
/// `Find`: whether letter case counts.
enum class MatchCase : int { Ignore = 0, Match = 1 };

/// `Sort`'s order of a key.
enum class SortOrder : int { Ascending = 1, Descending = 2 };
/// `Sort`: whether the first row is a header that stays put.
enum class SortHeader : int { Guess = 0, Yes = 1, No = 2 };

/// What a protected sheet lets the user select.
enum class EnableSelection : int { NoRestrictions = 0, UnlockedCells = 1, NoSelection = -4142 };
/// A sheet's visibility.
enum class SheetVisibility : int { Hidden = 0, Visible = -1, VeryHidden = 2 };

/// A window's view of its sheet.
enum class WindowView : int { Normal = 1, PageBreakPreview = 2 };
/// A window's state on the screen.
enum class WindowState : int { Normal = -4143, Maximized = -4137, Minimized = -4140 };
/// The page's orientation.
enum class Orientation : int { Portrait = 1, Landscape = 2 };

/// Command-bar control types the host offers.
enum class ControlType : int { Button = 1, Popup = 10 };

/// The built-in dialog number of the print dialog.
inline constexpr int DialogPrint = 8;

/// Paper-size codes the add-in and its templates use.
namespace paper {
inline constexpr int Letter = 1;
inline constexpr int A3 = 8;
inline constexpr int A4 = 9;
inline constexpr int A5 = 11;
inline constexpr int B4 = 12;
inline constexpr int B5 = 13;
/// A size of the sheet's own (see `PageSetup::setCustomPaper`).
inline constexpr int User = 256;
} // namespace paper

} // namespace host
