/*
 * Turns the state of form controls into boxes, text lines and rows in points, and draws nothing.
 * Caption functions send their text through linesOf and placeLines and pair the result with a clip
 * box; picture functions go through pictureIn to pictureBox. listLook reads the scroll metrics,
 * sets view and scroll position in a ListLook, passes it to the row builder for the control's kind
 * and then adds the scroll bars. The row builders read metrics, position and view from that same
 * ListLook, so those must be filled in first.
 */
#include "platform/print/control_look.h"

#include <algorithm>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/image_list.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/list_columns.h"
#include "platform/forms/list_view.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"
#include "platform/forms/user_form.h"
#include "platform/host/text_layout.h"
#include "platform/print/text_painter.h"
#include "platform/vb/picture.h"

namespace print {

namespace {

using forms::kScrollBarPoints;
constexpr double kInner = host::kFieldInnerMargin;
/// A label's caption keeps this far from its sides.
constexpr double kLabelSide = 1.5;
/// A label's caption stands centred over its picture at this PicturePosition.
constexpr int kPictureCentre = 12;
/// The shortest a scroll bar's thumb gets.
constexpr double kMinThumb = 6;
/// Tree levels step this far in when the tree sets no Indentation of its own.
constexpr double kTreeIndent = 12;
/// A frame's caption starts this far from its left edge, its back reaching a little before it.
constexpr double kFrameCaptionLeft = 8;
constexpr double kFrameCaptionPad = 2;
/// The square of a check box and the circle of an option button, and their gap to the caption.
constexpr double kMarkSide = 9;
/// A small icon stands this far from its column's left edge and from the text after it.
constexpr double kIconGap = 1.5;

Box inset(const Box& b, double d) {
    return {b.left + d, b.top + d, std::max(0.0, b.width - 2 * d), std::max(0.0, b.height - 2 * d)};
}

// Boxes that don't overlap give a size of 0 instead of a negative one: spans 0 to 10 and 15 to 20
// give left 15 and width 0. Cells scrolled out of the view thus stay in their row with an empty
// clip.
Box intersect(const Box& a, const Box& b) {
    const double l = std::max(a.left, b.left), t = std::max(a.top, b.top);
    const double r = std::min(a.right(), b.right()), bo = std::min(a.bottom(), b.bottom());
    return {l, t, std::max(0.0, r - l), std::max(0.0, bo - t)};
}

// The origin is the control's own corner, not its place on the form, which the painter adds. The
// scroll bar functions count on this: they place bars at kListInset without adding the box's left
// or top.
Box boxOf(const forms::Control& c) { return {0, 0, c.Width(), c.Height()}; }

/// Lines placed in `area`: across by TextAlign (1 left, 2 centre, 3 right), from `top` down.
std::vector<PlacedLine> placeLines(const std::vector<std::string>& lines, double size, const Box& area, int align,
                                   double top) {
    // A line wider than the area starts left of it when centred or right aligned, and the look's
    // clip has to cut it. The line pitch is the one middleTop counts with, so the two must change
    // together.
    std::vector<PlacedLine> out;
    for (const std::string& line : lines) {
        double x = area.left;
        if (align == 2) x += (area.width - host::textWidth(line, size)) / 2;
        else if (align == 3) x += area.width - host::textWidth(line, size);
        out.push_back({line, x, top});
        top += size * kLinePitchPerSize;
    }
    return out;
}

std::vector<std::string> linesOf(const std::string& text, double size, double width, host::WrapMode mode) {
    if (text.empty()) return {};
    return host::layoutLines(text, size, std::max(0.0, width), mode);
}

/// Lines centred up and down in `area`.
double middleTop(const Box& area, size_t lines, double size) {
    // With a line pitch of 12 in an area 20 high, one line starts 4 below the top and three lines
    // start 8 above it, so text that is too tall sticks out equally at both ends.
    return area.top + (area.height - size * kLinePitchPerSize * static_cast<double>(lines)) / 2;
}

std::optional<PictureLook> pictureIn(const std::shared_ptr<vb::Picture>& p, const Box& area, int alignment,
                                     int sizeMode) {
    if (!p) return std::nullopt;
    return PictureLook{p, pictureBox(*p, area, alignment, sizeMode)};
}

ScrollBarLook verticalBar(const forms::ScrollMetrics& m, const forms::ScrollPosition& p, const Box& box) {
    ScrollBarLook bar;
    bar.vertical = true;
    bar.bar = {box.right() - forms::kListInset - kScrollBarPoints, forms::kListInset, kScrollBarPoints,
               std::max(0.0, box.height - 2 * forms::kListInset - (m.horizontal ? kScrollBarPoints : 0))};
    // The thumb takes the share of the track that the shown rows have in all rows. With a track of
    // 100, 10 of 100 rows shown and topRow 45 of at most 90, it is 10 long and starts 45 down.
    // With 1000 rows the share would be 1, so kMinThumb makes it 6. It moves over the track less
    // its own length, so the last topRow brings its end to the track's end.
    const double track = std::max(0.0, bar.bar.height - 2 * kScrollBarPoints);
    const double shown = std::max(1, m.rowsShown);
    const double length = std::min(track, std::max(kMinThumb, track * shown / std::max(1, m.rowCount)));
    const double at = m.maxTopRow > 0 ? (track - length) * p.topRow / m.maxTopRow : 0;
    bar.thumb = {bar.bar.left, bar.bar.top + kScrollBarPoints + at, kScrollBarPoints, length};
    return bar;
}

ScrollBarLook horizontalBar(const forms::ScrollMetrics& m, const forms::ScrollPosition& p, const Box& box) {
    ScrollBarLook bar;
    bar.vertical = false;
    bar.bar = {forms::kListInset, box.bottom() - forms::kListInset - kScrollBarPoints,
               std::max(0.0, box.width - 2 * forms::kListInset - (m.vertical ? kScrollBarPoints : 0)),
               kScrollBarPoints};
    const double track = std::max(0.0, bar.bar.width - 2 * kScrollBarPoints);
    // The same share in points instead of rows: a track of 40, a view 60 wide and contents 240
    // wide give a thumb of 10, and left 90 of at most 180 puts it 15 along.
    const double length =
        std::min(track, std::max(kMinThumb, track * m.viewWidth / std::max(m.viewWidth, m.contentWidth)));
    const double at = m.maxLeft > 0 ? (track - length) * p.left / m.maxLeft : 0;
    bar.thumb = {bar.bar.left + kScrollBarPoints + at, bar.bar.top, length, kScrollBarPoints};
    return bar;
}

/// The small icon an item names (by index from 1 or by key), if the list has it.
std::shared_ptr<vb::Picture> iconOf(const forms::ImageList* icons, const vb::Variant& which) {
    if (!icons || which.isEmpty()) return nullptr;
    const auto& images = icons->ListImages();
    // A string is looked up as a key, even one made of digits, and the first image with that key
    // wins. A number is an index, and one outside 1 to Count gives no icon instead of reaching
    // Item.
    if (which.isString()) {
        for (int32_t i = 1; i <= images.Count(); ++i)
            if (images.Item(i).Key() == which.stringValue()) return images.Item(i).Picture();
        return nullptr;
    }
    if (!which.isNumeric()) return nullptr;
    const int32_t i = which.toLong();
    return i >= 1 && i <= images.Count() ? images.Item(i).Picture() : nullptr;
}

/// A list box's rows from the first shown down to the view's bottom: a cell a column, side by
/// side by ColumnWidths (the last reaching to the view's edge), the selection across the row.
void listBoxRows(ListLook& look, const forms::ListBox& l) {
    const auto& m = look.metrics;
    const double size = l.Font().size;
    const auto widths = forms::columnPoints(l, std::max(0.0, l.Width() - 2 * forms::kListInset));
    // r counts among all rows, so the first one shown stands at the view's top. With a pitch of
    // 12, topRow 5 and a view 30 high, rows 5, 6 and 7 are built: row 7 starts at 24 and is cut by
    // its clip, row 8 would start at 36 and ends the loop.
    for (int r = look.position.topRow; r < m.rowCount; ++r) {
        const double top = look.view.top + (r - look.position.topRow) * m.rowPitch;
        if (top >= look.view.bottom()) break;
        RowLook row;
        row.row = r;
        row.box = {look.view.left, top, look.view.width, m.rowPitch};
        row.textTop = top + (m.rowPitch - size) / 2;
        const bool on = l.Selected(r);
        double x = look.view.left - look.position.left;
        for (size_t k = 0; k < widths.size(); ++k) {
            const double w = k + 1 == widths.size() ? std::max(widths[k], look.view.right() - x) : widths[k];
            // A column of width 0 gets no cell, but k still counts it, so the columns after it
            // keep reading their own List column.
            if (widths[k] > 0)
                row.cells.push_back({l.List(r, static_cast<int32_t>(k)), x + kInner / 2,
                                     intersect({x, top, w, m.rowPitch}, look.view), on});
            x += widths[k];
        }
        if (on) row.highlight = intersect(row.box, look.view);
        look.rows.push_back(std::move(row));
    }
}

void listViewRows(ListLook& look, const forms::ListView& v) {
    const auto& m = look.metrics;
    const double size = v.Font().size;
    const auto& columns = v.ColumnHeaders();
    const auto& items = v.ListItems();
    const forms::ImageList* icons = v.SmallIcons();
    const double iconSide = icons && icons->ListImages().Count() > 0 ? icons->ImageHeight() * vb::kPointsPerPixel : 0;
    const double iconWide = icons && icons->ListImages().Count() > 0 ? icons->ImageWidth() * vb::kPointsPerPixel : 0;
    // A report without columns falls back to the single span below, so spans has at least one
    // entry and spans[0] can be read in the row loop.
    const bool report = v.View() == forms::lvwReport && columns.Count() > 0;
    const double x0 = look.view.left - look.position.left;
    std::vector<std::pair<double, double>> spans; // left and width of each column
    if (report) {
        double x = x0;
        for (int32_t k = 1; k <= columns.Count(); ++k) {
            spans.emplace_back(x, columns.Item(k).Width());
            x += columns.Item(k).Width();
        }
    } else {
        spans.emplace_back(x0, look.view.width);
    }
    if (report && m.headerHeight > 0) {
        look.headerTop = forms::kListInset;
        look.headerHeight = m.headerHeight;
        const Box strip{look.view.left, look.headerTop, look.view.width, m.headerHeight};
        for (size_t k = 0; k < spans.size(); ++k)
            look.headers.push_back({columns.Item(static_cast<int32_t>(k) + 1).Text(), spans[k].first + kInner,
                                    intersect({spans[k].first, look.headerTop, spans[k].second, m.headerHeight}, strip),
                                    false});
    }
    for (int r = look.position.topRow; r < m.rowCount; ++r) {
        const double top = look.view.top + (r - look.position.topRow) * m.rowPitch;
        if (top >= look.view.bottom()) break;
        // Rows count from 0 but ListItems from 1. SubItems are asked from 1 for the second column,
        // so k fits them unchanged.
        const forms::ListItem& item = items.Item(r + 1);
        RowLook row;
        row.row = r;
        row.box = {look.view.left, top, look.view.width, m.rowPitch};
        row.textTop = top + (m.rowPitch - size) / 2;
        double textLeft = spans[0].first + kInner;
        if (auto icon = iconOf(icons, item.SmallIcon())) {
            row.icon = PictureLook{icon, {spans[0].first + kIconGap, top + (m.rowPitch - iconSide) / 2, iconWide, iconSide}};
            textLeft = spans[0].first + kIconGap + iconWide + kIconGap;
        }
        const bool selected = item.Selected();
        // The whole row shows the selection with FullRowSelect, else the first column's text.
        const bool wholeRow = selected && (v.FullRowSelect() || !report);
        for (size_t k = 0; k < spans.size(); ++k) {
            const Box cell = intersect({spans[k].first, top, spans[k].second, m.rowPitch}, look.view);
            row.cells.push_back({k == 0 ? item.Text() : item.SubItems(static_cast<int32_t>(k)),
                                 k == 0 ? textLeft : spans[k].first + kInner, cell,
                                 wholeRow || (selected && k == 0)});
        }
        if (wholeRow && report) {
            row.highlight = intersect({x0, top, m.contentWidth, m.rowPitch}, look.view);
        } else if (wholeRow) {
            row.highlight = intersect(row.box, look.view);
        } else if (selected) {
            // Without FullRowSelect the colour hugs the first column's text, half of kInner past
            // it on both sides. The second width in the min is what is left up to the column's
            // right edge, so a long text doesn't carry the colour into the next column.
            const double w = host::textWidth(item.Text(), size) + kInner;
            row.highlight = intersect({textLeft - kInner / 2, top, std::min(w, spans[0].first + spans[0].second - textLeft + kInner / 2), m.rowPitch},
                                      look.view);
        }
        look.rows.push_back(std::move(row));
    }
    if (report && v.Gridlines()) {
        for (const auto& [left, width] : spans)
            if (left + width > look.view.left && left + width <= look.view.right()) look.gridColumns.push_back(left + width);
        // Row lines run on below the last item down to the view's bottom. The loop ends only with
        // a pitch above 0, which listLook ensures by returning early otherwise.
        for (double y = look.view.top + m.rowPitch; y <= look.view.bottom(); y += m.rowPitch) look.gridRows.push_back(y);
    }
}

void treeRows(ListLook& look, const forms::TreeView& t) {
    const auto& m = look.metrics;
    const double size = t.Font().size;
    const double indent = t.Indentation() > 0 ? t.Indentation() : kTreeIndent;
    // The row number indexes this list directly, so the metrics' rowCount must not exceed its
    // size; both have to count the same nodes.
    const auto shown = t.shownNodes();
    for (int r = look.position.topRow; r < m.rowCount; ++r) {
        const double top = look.view.top + (r - look.position.topRow) * m.rowPitch;
        if (top >= look.view.bottom()) break;
        const auto& [node, depth] = shown[static_cast<size_t>(r)];
        RowLook row;
        row.row = r;
        row.box = {look.view.left, top, look.view.width, m.rowPitch};
        row.textTop = top + (m.rowPitch - size) / 2;
        // With an indent of 12, a node at depth 2 has its expander 24 right of one at depth 0, and
        // its text area another 12 on. A node without children leaves the expander empty but keeps
        // its space, so siblings line up.
        const double x = look.view.left + kInner + depth * indent - look.position.left;
        if (node->Children() > 0) row.expander = std::string(1, node->Expanded() ? '-' : '+');
        row.expanderLeft = x;
        const double textLeft = x + indent;
        const bool selected = t.SelectedItem() == node;
        row.cells.push_back({node->Text(), textLeft + kInner, intersect(row.box, look.view), selected});
        if (selected)
            row.highlight = intersect({textLeft, top, host::textWidth(node->Text(), size) + 2 * kInner, m.rowPitch}, look.view);
        look.rows.push_back(std::move(row));
    }
}

} // namespace

// Stretch returns first and ignores the alignment. Zoom scales by the smaller ratio: a 40 by 20
// picture in a 100 by 30 area gets min(2.5, 1.5), so 60 by 30, and centring puts it 20 in. A
// picture without a size skips the scaling, which would divide by 0. In the other modes the
// picture keeps its own size and may stick out of the area, so whoever draws it must clip.
Box pictureBox(const vb::Picture& picture, const Box& area, int alignment, int sizeMode) {
    double w = picture.widthPoints(), h = picture.heightPoints();
    if (sizeMode == 1) return area;
    if (sizeMode == 3 && w > 0 && h > 0) {
        const double scale = std::min(area.width / w, area.height / h);
        w *= scale;
        h *= scale;
    }
    double x = area.left + (area.width - w) / 2, y = area.top + (area.height - h) / 2;
    switch (alignment) {
    case 0: x = area.left, y = area.top; break;
    case 1: x = area.right() - w, y = area.top; break;
    case 3: x = area.left, y = area.bottom() - h; break;
    case 4: x = area.right() - w, y = area.bottom() - h; break;
    default: break;
    }
    return {x, y, w, h};
}

std::optional<PictureLook> labelPicture(const forms::Label& l) {
    return pictureIn(l.Picture(), boxOf(l), 2, l.PictureSizeMode());
}

TextLook labelCaption(const forms::Label& l) {
    // A label's caption starts at its top edge, two pixels in from the sides.
    const Box box = boxOf(l), inner{kLabelSide, 0, std::max(0.0, box.width - 2 * kLabelSide), box.height};
    const double size = l.Font().size;
    // Without WordWrap the caption is one line, cut off at the label's edge.
    const auto lines = linesOf(l.Caption(), size, inner.width, l.WordWrap() ? host::WrapMode::Wrap : host::WrapMode::SingleLine);
    // The lines were broken to the label's width, not the picture's, so one may be wider than the
    // picture it is placed over; the clip stays the whole label, so that overhang still shows.
    const auto picture = labelPicture(l);
    if (picture && l.PicturePosition() == kPictureCentre) {
        const Box& over = picture->place;
        return {placeLines(lines, size, over, l.TextAlign(), middleTop(over, lines.size(), size)), box};
    }
    return {placeLines(lines, size, inner, l.TextAlign(), inner.top), box};
}

std::optional<PictureLook> buttonPicture(const forms::CommandButton& b) { return pictureIn(b.Picture(), boxOf(b), 2, 0); }

// The caption is centred both ways on one line. The clip lies 1.5 points in, the breadth of the
// two 0.75 rings of the raised edge, so a long caption can't run over them.
TextLook buttonCaption(const forms::CommandButton& b) {
    const Box box = boxOf(b), inner = inset(box, kInner);
    const double size = b.Font().size;
    const auto lines = linesOf(b.Caption(), size, inner.width, host::WrapMode::SingleLine);
    return {placeLines(lines, size, inner, 2, middleTop(inner, lines.size(), size)), inset(box, 2 * 0.75)};
}

TextLook textBoxText(const forms::TextBox& t) {
    const Box box = boxOf(t), inner = inset(box, kInner);
    const double size = t.Font().size;
    const host::WrapMode mode = !t.MultiLine()  ? host::WrapMode::SingleLine
                                : t.WordWrap() ? host::WrapMode::Wrap
                                               : host::WrapMode::BreaksOnly;
    const auto lines = linesOf(t.displayText(), size, inner.width, mode);
    return {placeLines(lines, size, inner, t.TextAlign(), inner.top), inset(box, 2 * 0.75)};
}

std::optional<PictureLook> imagePicture(const forms::Image& i) {
    return pictureIn(i.Picture(), boxOf(i), i.PictureAlignment(), i.PictureSizeMode());
}

std::optional<PictureLook> formPicture(const forms::UserForm& f) {
    return pictureIn(f.Picture(), {0, 0, f.InsideWidth(), f.InsideHeight()}, f.PictureAlignment(), f.PictureSizeMode());
}

FrameLook frameLook(const forms::Frame& f) {
    FrameLook look;
    const Box box = boxOf(f);
    // The edge starts half a caption height down and loses that much height, so its bottom stays
    // on the control's bottom: a height of 60 and a captionHeight of 10 give an edge from 5 to 60.
    const double size = f.Font().size, half = f.captionHeight() / 2;
    look.edge = {0, half, box.width, std::max(0.0, box.height - half)};
    look.inside = {f.insideLeft(), f.insideTop(), f.InsideWidth(), f.InsideHeight()};
    if (f.Caption().empty()) return look;
    // One line on the top edge, cut off before the right edge's corner.
    const Box room{kFrameCaptionLeft, 0, std::max(0.0, box.width - 2 * kFrameCaptionLeft), f.captionHeight()};
    const auto lines = linesOf(f.Caption(), size, room.width, host::WrapMode::SingleLine);
    look.caption = {placeLines(lines, size, room, 1, 0), room};
    // The text width is capped by the room, so the gap can't reach the right corner: a frame 100
    // wide has room for 84, and the gap then runs at most from 6 to 94.
    const double w = lines.empty() ? 0 : std::min(room.width, host::textWidth(lines.front(), size));
    look.gap = {room.left - kFrameCaptionPad, 0, w + 2 * kFrameCaptionPad, room.height};
    return look;
}

namespace {

/// The mark at the left, centred up and down; the caption after it, wrapped to the rest of the
/// width and centred up and down too.
ChoiceLook choice(const forms::Control& c, const std::string& caption) {
    const Box box = boxOf(c);
    ChoiceLook look;
    look.mark = {kInner, (box.height - kMarkSide) / 2, kMarkSide, kMarkSide};
    const double size = c.Font().size, left = look.mark.right() + kInner;
    const Box room{left, 0, std::max(0.0, box.width - left), box.height};
    const auto lines = linesOf(caption, size, room.width, host::WrapMode::Wrap);
    look.caption = {placeLines(lines, size, room, 1, middleTop(room, lines.size(), size)), box};
    return look;
}

} // namespace

ChoiceLook choiceLook(const forms::CheckBox& b) { return choice(b, b.Caption()); }

ChoiceLook choiceLook(const forms::OptionButton& o) { return choice(o, o.Caption()); }

ListLook listLook(const forms::Control& c) {
    using K = forms::ControlKind;
    ListLook look;
    look.metrics = forms::scrollMetrics(c);
    const auto& m = look.metrics;
    // Without a row pitch there is nothing to lay out: the look goes back with its metrics alone,
    // without rows or bars.
    if (m.rowPitch <= 0) return look;
    look.view = {m.viewLeft, m.viewTop, m.viewWidth, m.viewHeight};
    // The kind decides the cast, so a case must name the class of that kind. The scroll position
    // is set before the row builder runs, which takes the first row and the sideways shift from
    // it.
    switch (c.kind()) {
    case K::ListBox: {
        const auto& l = static_cast<const forms::ListBox&>(c);
        look.position = l.scrollPosition();
        listBoxRows(look, l);
        break;
    }
    case K::ListView: {
        const auto& v = static_cast<const forms::ListView&>(c);
        look.position = v.scrollPosition();
        listViewRows(look, v);
        break;
    }
    case K::TreeView: {
        const auto& t = static_cast<const forms::TreeView&>(c);
        look.position = t.scrollPosition();
        treeRows(look, t);
        break;
    }
    default: break;
    }
    if (m.vertical) look.vertical = verticalBar(m, look.position, boxOf(c));
    if (m.horizontal) look.horizontal = horizontalBar(m, look.position, boxOf(c));
    return look;
}

TitleBarLook titleBar(const forms::UserForm& f) {
    TitleBarLook t;
    t.bar = {forms::kFormBorderPoints, forms::kFormBorderPoints, f.InsideWidth(), forms::kFormCaptionPoints};
    t.captionSize = 9;
    t.caption = {f.Caption(), t.bar.left + kInner, t.bar.top + (t.bar.height - t.captionSize) / 2};
    const double side = std::max(0.0, t.bar.height - 2 * kInner);
    t.closeBox = {t.bar.right() - kInner - side, t.bar.top + kInner, side, side};
    return t;
}

} // namespace print
