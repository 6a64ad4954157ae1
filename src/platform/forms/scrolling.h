#pragma once
// How a list box, list view or tree view lays out its rows and how far it is scrolled: the row
// pitch, the rows that fit, whether its scroll bars show and how far they reach. Drawing the
// controls and the person's scrolling use the same numbers, so a scrolled list shows exactly
// what scrolling reached.

namespace forms {

class Control;

/// A scroll bar is this thick, in points (16 pixels), and its arrow boxes are as long.
inline constexpr double kScrollBarPoints = 12;
/// Rows of lists, tree nodes and list-view items stand this many font sizes apart.
inline constexpr double kRowPitchPerSize = 1.25;
/// The sunken edge of a list around its rows, in points.
inline constexpr double kListInset = 2;

/// Where a scrolling control's view starts: the first row shown (from 0) and how far its
/// columns are moved to the left, in points.
struct ScrollPosition {
    int topRow = 0;
    double left = 0;
    friend bool operator==(const ScrollPosition&, const ScrollPosition&) = default;
};

/// A scrolling control's rows and bars, in points from the control's top left corner.
struct ScrollMetrics {
    double rowPitch = 0;
    /// A list view's column headers in report view; 0 otherwise.
    double headerHeight = 0;
    int rowCount = 0;
    /// The rows that fit wholly into the view.
    int rowsShown = 0;
    /// The part the rows are drawn in: inside the edge, below the headers, beside the bars.
    double viewLeft = 0, viewTop = 0, viewWidth = 0, viewHeight = 0;
    /// How wide the rows' columns are together (a list view's report); the view's width else.
    double contentWidth = 0;
    bool vertical = false;
    bool horizontal = false;
    int maxTopRow = 0;
    double maxLeft = 0;

    /// `p` kept within what the bars reach.
    ScrollPosition clamp(ScrollPosition p) const;
};

/// The numbers of a list box, list view or tree view as it stands; no rows and no bars for
/// other kinds.
ScrollMetrics scrollMetrics(const Control& c);

/// The position moved by `rows` (down when positive) and `points` (to the right when
/// positive), kept within the bars' reach.
ScrollPosition scrolledBy(const ScrollMetrics& m, ScrollPosition p, int rows, double points);

/// The position that shows row `row` (from 0), moving as little as it can.
ScrollPosition showingRow(const ScrollMetrics& m, ScrollPosition p, int row);

} // namespace forms
