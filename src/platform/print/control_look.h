#pragma once
// How the forms library shows a form's controls, as geometry and texts: where a caption's lines
// stand (by TextAlign, over a picture, on one clipped line without WordWrap), where pictures
// lie, which rows of a list show and how they are highlighted, its grid lines, icons and scroll
// bars, and the title bar with its close box. Places are in points from the control's top left
// corner (the form's client area for a form's picture, the form's corner for the title bar).
// The snapshots paint from it, and the browser page is described from it, so both show the
// same.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/scrolling.h"
#include "platform/print/sheet_geometry.h"

namespace vb {
class Picture;
}

namespace forms {
class CheckBox;
class CommandButton;
class Control;
class Frame;
class Image;
class Label;
class OptionButton;
class TextBox;
class UserForm;
} // namespace forms

namespace print {

/// One line of text: its first character's em box starts at (left, top).
struct PlacedLine {
    std::string text;
    double left = 0, top = 0;
};

/// A caption or a text as it shows: its lines, and the box outside which nothing of it shows.
struct TextLook {
    std::vector<PlacedLine> lines;
    Box clip;
};

/// A picture and the box it is drawn into (stretched to it).
struct PictureLook {
    std::shared_ptr<vb::Picture> picture;
    Box place;
};

/// A scroll bar: the whole bar (its arrow boxes at the ends) and its thumb.
struct ScrollBarLook {
    bool vertical = true;
    Box bar;
    Box thumb;
};

/// One cell of a row or header: its text and the column box it is clipped to.
struct CellLook {
    std::string text;
    double left = 0;
    Box clip;
    bool highlighted = false;
};

/// One row of a list as it shows.
struct RowLook {
    /// Index of the row among all the rows (from 0).
    int row = 0;
    Box box;
    /// Top of the row's text.
    double textTop = 0;
    std::vector<CellLook> cells;
    /// The selection colour's box; none for a row not selected.
    std::optional<Box> highlight;
    /// A small icon before the first cell's text.
    std::optional<PictureLook> icon;
    /// A tree node's expander: "+" or "-", empty for a node without children.
    std::string expander;
    double expanderLeft = 0;
};

/// A list box, list view or tree view as it shows.
struct ListLook {
    forms::ScrollMetrics metrics;
    forms::ScrollPosition position;
    /// The part rows and headers are drawn in (inside the edge, beside the bars).
    Box view;
    /// A report's column headers, in the view's width, moved with the horizontal bar.
    std::vector<CellLook> headers;
    double headerTop = 0, headerHeight = 0;
    /// The rows from the first shown down to the view's bottom.
    std::vector<RowLook> rows;
    /// Grid lines of a report: x of the columns' right edges and y of the rows' bottoms.
    std::vector<double> gridColumns, gridRows;
    std::optional<ScrollBarLook> vertical, horizontal;
};

/// A frame: its edge, whose top line runs through the middle of the caption, the caption on
/// that line with the gap it cuts into it, and the inside its controls sit in.
struct FrameLook {
    Box edge;
    TextLook caption;
    /// The part of the edge's top line the caption's back covers; empty without a caption.
    Box gap;
    Box inside;
};

/// A check box or option button: the square or circle of its mark and the caption after it.
struct ChoiceLook {
    Box mark;
    TextLook caption;
};

/// The title bar of a form: the bar, its caption line and the close box.
struct TitleBarLook {
    Box bar;
    PlacedLine caption;
    double captionSize = 9;
    Box closeBox;
};

TextLook labelCaption(const forms::Label& label);
std::optional<PictureLook> labelPicture(const forms::Label& label);
TextLook buttonCaption(const forms::CommandButton& button);
std::optional<PictureLook> buttonPicture(const forms::CommandButton& button);
TextLook textBoxText(const forms::TextBox& box);
std::optional<PictureLook> imagePicture(const forms::Image& image);
/// The form's picture on its client area.
std::optional<PictureLook> formPicture(const forms::UserForm& form);
FrameLook frameLook(const forms::Frame& frame);
ChoiceLook choiceLook(const forms::CheckBox& box);
ChoiceLook choiceLook(const forms::OptionButton& option);
/// A list box, list view or tree view; empty rows and no bars for other kinds.
ListLook listLook(const forms::Control& list);
TitleBarLook titleBar(const forms::UserForm& form);

/// Where a picture lies in `area` by a PictureAlignment (0 top left, 1 top right, 2 centre,
/// 3 bottom left, 4 bottom right) and a PictureSizeMode (0 clip: its own size, 1 stretch,
/// 3 zoom: as large as fits with its proportions).
Box pictureBox(const vb::Picture& picture, const Box& area, int alignment, int sizeMode);

} // namespace print
