/*
 * Turns a control's font, size and contents into row and scroll bar numbers, then moves positions
 * within them. rowsOf reduces each supported kind to a Rows record, and scrollMetrics works from
 * that record alone. scrolledBy and showingRow take finished metrics, so these must be computed
 * again after the control changes.
 */
#include "platform/forms/scrolling.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/control.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_box.h"
#include "platform/forms/list_columns.h"
#include "platform/forms/list_view.h"
#include "platform/forms/tree_view.h"

namespace forms {

namespace {

/// A hair of tolerance, so rows that fill the view exactly need no bar.
constexpr double kSlack = 1e-6;
constexpr double kPointsPerPixel = 0.75;

struct Rows {
    double pitch = 0;
    double header = 0;
    int count = 0;
    /// Negative: the rows never move sideways.
    double contentWidth = -1;
};

Rows listViewRows(const ListView& v) {
    Rows r;
    // At font size 10 the pitch is 12.5 points; icons 16 pixels high raise it to 16 * 0.75 + 1 =
    // 13.
    r.pitch = v.Font().size * kRowPitchPerSize;
    // Rows grow to hold the small icons, whatever view shows them.
    if (const ImageList* icons = v.SmallIcons(); icons && icons->ListImages().Count() > 0)
        r.pitch = std::max(r.pitch, icons->ImageHeight() * kPointsPerPixel + 1);
    r.count = v.ListItems().Count();
    const auto& columns = v.ColumnHeaders();
    if (v.View() == lvwReport && columns.Count() > 0) {
        if (!v.HideColumnHeaders()) r.header = v.Font().size * kRowPitchPerSize;
        r.contentWidth = 0;
        for (int32_t k = 1; k <= columns.Count(); ++k) r.contentWidth += columns.Item(k).Width();
    }
    return r;
}

Rows listBoxRows(const ListBox& l) {
    Rows r{l.Font().size * kRowPitchPerSize, 0, l.ListCount(), -1};
    // Several columns move sideways when together they are wider than the list; one never does.
    if (l.ColumnCount() > 1) {
        r.contentWidth = 0;
        for (double w : columnPoints(l, std::max(0.0, l.Width() - 2 * kListInset))) r.contentWidth += w;
    }
    return r;
}

Rows rowsOf(const Control& c) {
    switch (c.kind()) {
    case ControlKind::ListBox: return listBoxRows(static_cast<const ListBox&>(c));
    case ControlKind::ListView: return listViewRows(static_cast<const ListView&>(c));
    case ControlKind::TreeView:
        return {c.Font().size * kRowPitchPerSize, 0,
                static_cast<int>(static_cast<const TreeView&>(c).shownNodes().size()), -1};
    default: return {};
    }
}

} // namespace

ScrollPosition ScrollMetrics::clamp(ScrollPosition p) const {
    // std::clamp needs an upper bound no lower than the lower one; scrollMetrics keeps both maxima
    // at 0 or more.
    p.topRow = std::clamp(p.topRow, 0, maxTopRow);
    p.left = std::clamp(p.left, 0.0, maxLeft);
    return p;
}

ScrollMetrics scrollMetrics(const Control& c) {
    ScrollMetrics m;
    const Rows rows = rowsOf(c);
    // Kinds without rows leave here with everything zero, which also keeps the division by the
    // pitch below from meeting a zero.
    if (rows.pitch <= 0) return m;
    m.rowPitch = rows.pitch;
    m.headerHeight = rows.header;
    m.rowCount = rows.count;
    const double width = std::max(0.0, c.Width() - 2 * kListInset);
    const double height = std::max(0.0, c.Height() - 2 * kListInset - rows.header);
    // Each bar takes room from the other direction, so one may bring the other.
    for (int pass = 0; pass < 3; ++pass) {
        const double w = width - (m.vertical ? kScrollBarPoints : 0);
        const double h = height - (m.horizontal ? kScrollBarPoints : 0);
        // Take a 100 by 50 area, five rows of 10 and columns 105 wide. The first pass turns on
        // only the horizontal bar; the second has 38 points of height left for 50 of rows and adds
        // the vertical one; the third changes nothing. Bars only ever turn on from pass to pass,
        // so the loop settles.
        m.vertical = rows.count * rows.pitch > h + kSlack;
        m.horizontal = rows.contentWidth > w + kSlack;
    }
    m.viewLeft = kListInset;
    m.viewTop = kListInset + rows.header;
    m.viewWidth = std::max(0.0, width - (m.vertical ? kScrollBarPoints : 0));
    m.viewHeight = std::max(0.0, height - (m.horizontal ? kScrollBarPoints : 0));
    m.contentWidth = rows.contentWidth < 0 ? m.viewWidth : rows.contentWidth;
    m.rowsShown = static_cast<int>(std::floor(m.viewHeight / rows.pitch + kSlack));
    // A view too low for one whole row still counts as one, so the last row can be reached: five
    // rows with none fitting give 4.
    m.maxTopRow = std::max(0, rows.count - std::max(1, m.rowsShown));
    m.maxLeft = std::max(0.0, m.contentWidth - m.viewWidth);
    return m;
}

ScrollPosition scrolledBy(const ScrollMetrics& m, ScrollPosition p, int rows, double points) {
    p.topRow += rows;
    p.left += points;
    return m.clamp(p);
}

ScrollPosition showingRow(const ScrollMetrics& m, ScrollPosition p, int row) {
    p = m.clamp(p);
    if (row < p.topRow) p.topRow = row;
    else if (row >= p.topRow + std::max(1, m.rowsShown)) p.topRow = row - std::max(1, m.rowsShown) + 1;
    return m.clamp(p);
}

} // namespace forms
