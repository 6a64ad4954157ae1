/*
 * Paints a whole form into a PNG: window face, title bar, client area with its picture, then the
 * controls in the order the form lists them. snapshotForm skips what shows() finds hidden, clips
 * to the frames around a control and calls paintControl, which picks the painter by kind. Most
 * painters get lines, boxes and rows from the control_look functions, counted from the control's
 * corner, and move them to its place. They share one cairo context, so clips sit between a save
 * and a restore.
 */
#include "platform/print/form_snapshot.h"

#include <cairo.h>

#include <algorithm>
#include <functional>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control.h"
#include "platform/forms/dt_picker.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/list_view.h"
#include "platform/forms/option_button.h"
#include "platform/forms/scrolling.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"
#include "platform/forms/user_form.h"
#include "platform/host/text_layout.h"
#include "platform/print/control_look.h"
#include "platform/print/edge_painter.h"
#include "platform/print/palette.h"
#include "platform/print/picture_painter.h"
#include "platform/print/png_canvas.h"
#include "platform/print/sheet_geometry.h"
#include "platform/print/text_painter.h"
#include "platform/vb/date_time.h"
#include "platform/vb/picture.h"

namespace print {

namespace {

constexpr double kInner = host::kFieldInnerMargin;
// The high bit marks an OLE colour as the index of a system colour instead of red, green and blue,
// so these have to go through oleColorRgb.
constexpr uint32_t kButtonFace = 0x8000000F;
constexpr uint32_t kHighlight = 0x8000000D;
constexpr uint32_t kHighlightText = 0x8000000E;
constexpr uint32_t kCaptionBar = 0x80000002;
constexpr uint32_t kCaptionText = 0x80000009;
/// The square of a drop-down button.
constexpr double kButtonSide = 12;

enum class VerticalAlign { Top, Middle };

FontWeight weightOf(const forms::Font& font) { return font.bold ? FontWeight::Bold : FontWeight::Regular; }

/// Text wrapped into a box the way the wrapping model breaks it, aligned 1 left, 2 centre,
/// 3 right.
void drawText(cairo_t* cr, const std::string& text, const Box& box, const forms::Font& font, Rgb ink, int align,
              VerticalAlign vertical, host::WrapMode mode = host::WrapMode::Wrap) {
    // Combo boxes and date pickers come through here, as their texts have no look of their own.
    // The arithmetic matches placeLines and middleTop and has to change with them.
    const double size = font.size;
    const auto lines = host::layoutLines(text, size, std::max(0.0, box.width), mode);
    double top = box.top;
    if (vertical == VerticalAlign::Middle)
        top += (box.height - size * kLinePitchPerSize * lines.size()) / 2;
    for (const std::string& line : lines) {
        double x = box.left;
        if (align == 2)
            x += (box.width - host::textWidth(line, size)) / 2;
        else if (align == 3)
            x += box.width - host::textWidth(line, size);
        drawTextLine(cr, line, x, top, size, ink, weightOf(font));
        top += size * kLinePitchPerSize;
    }
}

Box inset(const Box& b, double d) { return {b.left + d, b.top + d, std::max(0.0, b.width - 2 * d), std::max(0.0, b.height - 2 * d)}; }

/// The common look: an opaque back, then the frame or the special effect.
void paintBack(cairo_t* cr, const forms::Control& c, const Box& b) {
    if (c.BackStyle() == 1)
        fillBox(cr, b, oleColorRgb(c.BackColor()));
}

void paintEdge(cairo_t* cr, const forms::Control& c, const Box& b) {
    if (c.BorderStyle() == 1)
        strokeBox(cr, b, kBlack);
    else
        paintSpecialEffect(cr, b, c.SpecialEffect());
}

/// A caption or text look drawn at the control's corner, clipped as the look says.
void paintTextLook(cairo_t* cr, const TextLook& look, const Box& at, const forms::Font& font, Rgb ink) {
    // Only the corner of `at` counts here; the clip's size comes from the look. A further cairo
    // clip can only narrow the area, so the save and restore are what give the next painter its
    // full area back.
    cairo_save(cr);
    cairo_rectangle(cr, at.left + look.clip.left, at.top + look.clip.top, look.clip.width, look.clip.height);
    cairo_clip(cr);
    for (const PlacedLine& line : look.lines)
        drawTextLine(cr, line.text, at.left + line.left, at.top + line.top, font.size, ink, weightOf(font));
    cairo_restore(cr);
}

Box moved(const Box& b, const Box& at) { return {at.left + b.left, at.top + b.top, b.width, b.height}; }

void paintPictureLook(cairo_t* cr, const std::optional<PictureLook>& look, const Box& at, const Box& clip) {
    // Place and clip are separate because a picture at its own size may be larger than the
    // control: the place says where it lies, the clip what of it shows.
    if (!look) return;
    cairo_save(cr);
    cairo_rectangle(cr, clip.left, clip.top, clip.width, clip.height);
    cairo_clip(cr);
    paintPicture(cr, *look->picture, moved(look->place, at));
    cairo_restore(cr);
}

/// A scroll bar: its track, the two arrow buttons and the thumb, raised like buttons.
void paintScrollBar(cairo_t* cr, const ScrollBarLook& look, const Box& at) {
    const Box bar = moved(look.bar, at);
    fillBox(cr, bar, rgbOf(0xE0E0E0));
    const double side = forms::kScrollBarPoints;
    // The arrow boxes are kScrollBarPoints long along the bar and as broad as it. That length must
    // match what control_look takes off the track, or the thumb would slide over them.
    const Box first{bar.left, bar.top, look.vertical ? bar.width : side, look.vertical ? side : bar.height};
    const Box last{look.vertical ? bar.left : bar.right() - side, look.vertical ? bar.bottom() - side : bar.top,
                   first.width, first.height};
    for (const Box& b : {first, last, moved(look.thumb, at)}) {
        fillBox(cr, b, oleColorRgb(kButtonFace));
        paintSpecialEffect(cr, b, 1);
    }
    // The arrows point away from the thumb's track.
    cairo_set_source_rgb(cr, 0, 0, 0);
    // d turns the triangle: at the first end it is -1, which puts the base at cy + 1.5 and the tip
    // at cy - 1.5, so it points up, or left in a horizontal bar. At the other end the signs flip.
    for (int end = 0; end < 2; ++end) {
        const Box& b = end == 0 ? first : last;
        const double cx = b.left + b.width / 2, cy = b.top + b.height / 2, d = end == 0 ? -1 : 1;
        if (look.vertical) {
            cairo_move_to(cr, cx - 3, cy - 1.5 * d);
            cairo_line_to(cr, cx + 3, cy - 1.5 * d);
            cairo_line_to(cr, cx, cy + 1.5 * d);
        } else {
            cairo_move_to(cr, cx - 1.5 * d, cy - 3);
            cairo_line_to(cr, cx - 1.5 * d, cy + 3);
            cairo_line_to(cr, cx + 1.5 * d, cy);
        }
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

/// A list box, list view or tree view from its look: headers, rows, grid lines, scroll bars.
void paintList(cairo_t* cr, const forms::Control& c, const Box& b) {
    const ListLook look = listLook(c);
    const Rgb ink = oleColorRgb(c.ForeColor());
    const double size = c.Font().size;
    // This clip holds headers, rows and grid lines together and is lifted before the scroll bars,
    // which lie beside the view and would otherwise be cut away.
    cairo_save(cr);
    const Box view = moved(look.view, b);
    const Box strip{view.left, b.top + look.headerTop, view.width, look.headerHeight + look.view.height};
    cairo_rectangle(cr, strip.left, strip.top, strip.width, strip.height);
    cairo_clip(cr);
    for (const CellLook& head : look.headers) {
        // The cell was already cut to the view, so a column scrolled half out gets its raised edge
        // round the visible part. The text's left isn't cut and may lie outside, where the inner
        // clip hides it.
        const Box cell = moved(head.clip, b);
        fillBox(cr, cell, oleColorRgb(kButtonFace));
        paintSpecialEffect(cr, cell, 1);
        cairo_save(cr);
        cairo_rectangle(cr, cell.left, cell.top, cell.width, cell.height);
        cairo_clip(cr);
        drawTextLine(cr, head.text, b.left + head.left, b.top + look.headerTop + (look.headerHeight - size) / 2, size,
                     kBlack);
        cairo_restore(cr);
    }
    for (const RowLook& row : look.rows) {
        // The selection colour goes down first, because the icon and the texts would vanish under
        // it.
        if (row.highlight) fillBox(cr, moved(*row.highlight, b), oleColorRgb(kHighlight));
        if (row.icon) paintPicture(cr, *row.icon->picture, moved(row.icon->place, b));
        if (!row.expander.empty())
            drawTextLine(cr, row.expander, b.left + row.expanderLeft, b.top + row.textTop, size, ink);
        for (const CellLook& cell : row.cells) {
            const Box clip = moved(cell.clip, b);
            cairo_save(cr);
            cairo_rectangle(cr, clip.left, clip.top, clip.width, clip.height);
            cairo_clip(cr);
            drawTextLine(cr, cell.text, b.left + cell.left, b.top + row.textTop, size,
                         cell.highlighted ? oleColorRgb(kHighlightText) : ink, weightOf(c.Font()));
            cairo_restore(cr);
        }
    }
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    cairo_set_line_width(cr, kHairline);
    // Moving the line half its width back puts it inside the column: for an edge at 60 it covers
    // 59.25 to 60. The lines collect in one path for a single stroke, and being painted after the
    // rows they also cross the selection.
    for (double x : look.gridColumns) {
        cairo_move_to(cr, b.left + x - kHairline / 2, view.top);
        cairo_line_to(cr, b.left + x - kHairline / 2, view.bottom());
    }
    for (double y : look.gridRows) {
        cairo_move_to(cr, view.left, b.top + y - kHairline / 2);
        cairo_line_to(cr, view.right(), b.top + y - kHairline / 2);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    if (look.vertical) paintScrollBar(cr, *look.vertical, b);
    if (look.horizontal) paintScrollBar(cr, *look.horizontal, b);
}

void dropButton(cairo_t* cr, const Box& b) {
    // Stays two hairlines off the control's edge, so the two rings painted later fit around it: in
    // a box 100 by 18 the button is 12 by 15 with its corner at 86.5, 1.5.
    const Box button{b.right() - kButtonSide - 2 * kHairline, b.top + 2 * kHairline, kButtonSide,
                     std::max(0.0, b.height - 4 * kHairline)};
    fillBox(cr, button, oleColorRgb(kButtonFace));
    paintSpecialEffect(cr, button, 1);
    const double cx = button.left + button.width / 2, cy = button.top + button.height / 2;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, cx - 3, cy - 1.5);
    cairo_line_to(cr, cx + 3, cy - 1.5);
    cairo_line_to(cr, cx, cy + 1.5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void paintLabel(cairo_t* cr, const forms::Label& c, const Box& b) {
    // The order matters: back, picture, text, and the edge at the end, since a picture filling the
    // control would otherwise cover it.
    paintBack(cr, c, b);
    paintPictureLook(cr, labelPicture(c), b, b);
    paintTextLook(cr, labelCaption(c), b, c.Font(), oleColorRgb(c.ForeColor()));
    paintEdge(cr, c, b);
}

void paintButton(cairo_t* cr, const forms::CommandButton& c, const Box& b) {
    // A button ignores BackStyle and the border settings: its back is filled and its edge raised
    // whatever they say.
    fillBox(cr, b, oleColorRgb(c.BackColor()));
    paintPictureLook(cr, buttonPicture(c), b, b);
    paintTextLook(cr, buttonCaption(c), b, c.Font(), oleColorRgb(c.ForeColor()));
    paintSpecialEffect(cr, b, 1);
}

void paintTextBox(cairo_t* cr, const forms::TextBox& c, const Box& b) {
    paintBack(cr, c, b);
    paintTextLook(cr, textBoxText(c), b, c.Font(), oleColorRgb(c.ForeColor()));
    paintEdge(cr, c, b);
}

void paintListBox(cairo_t* cr, const forms::ListBox& c, const Box& b) {
    paintBack(cr, c, b);
    paintList(cr, c, b);
    paintEdge(cr, c, b);
}

void paintComboBox(cairo_t* cr, const forms::ComboBox& c, const Box& b) {
    paintBack(cr, c, b);
    drawText(cr, c.Text(), inset(b, kInner), c.Font(), oleColorRgb(c.ForeColor()), 1, VerticalAlign::Middle,
             host::WrapMode::SingleLine);
    // Painted after the text, which is laid out over the full inner width, so the button covers
    // what reaches under it.
    dropButton(cr, b);
    paintEdge(cr, c, b);
}

/// A check box's square or an option button's circle, with its mark, and the caption after it.
void paintChoice(cairo_t* cr, const forms::Control& c, const ChoiceLook& look, bool value, bool round, const Box& b) {
    paintBack(cr, c, b);
    const Box mark = moved(look.mark, b);
    fillBox(cr, mark, kWhite);
    if (round) {
        const double cx = mark.left + mark.width / 2, cy = mark.top + mark.height / 2;
        cairo_set_line_width(cr, kHairline);
        cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
        // Half a hairline less keeps the line inside the mark: a side of 9 gives a radius of
        // 4.125. The end angle is a little over two pi, so the circle closes.
        cairo_arc(cr, cx, cy, mark.width / 2 - kHairline / 2, 0, 6.2832);
        cairo_stroke(cr);
        if (value) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_arc(cr, cx, cy, mark.width / 5, 0, 6.2832);
            cairo_fill(cr);
        }
    } else {
        paintSpecialEffect(cr, mark, 2);
        if (value) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_line_width(cr, 1.5);
            // The tick's points are fixed and fit a side of 9, spanning 2 to 7 across and 2.5 to
            // 6.5 down; a change of kMarkSide doesn't scale them.
            cairo_move_to(cr, mark.left + 2, mark.top + 4.5);
            cairo_line_to(cr, mark.left + 4, mark.top + 6.5);
            cairo_line_to(cr, mark.left + 7, mark.top + 2.5);
            cairo_stroke(cr);
        }
    }
    paintTextLook(cr, look.caption, b, c.Font(), oleColorRgb(c.ForeColor()));
}

/// The edge with its top line through the caption's middle, and the caption on it.
void paintFrame(cairo_t* cr, const forms::Frame& c, const Box& b) {
    paintBack(cr, c, b);
    const FrameLook look = frameLook(c);
    const Box edge = moved(look.edge, b);
    // A flat effect becomes etched, so a frame with neither a border nor an effect still shows its
    // outline.
    if (c.BorderStyle() == 1)
        strokeBox(cr, edge, kBlack);
    else
        paintSpecialEffect(cr, edge, c.SpecialEffect() == 0 ? 3 : c.SpecialEffect());
    if (look.caption.lines.empty()) return;
    // Wipes the edge line behind the caption, so it has to come after the edge and before the
    // text. It fills even for a frame whose back style is transparent.
    fillBox(cr, moved(look.gap, b), oleColorRgb(c.BackColor()));
    paintTextLook(cr, look.caption, b, c.Font(), oleColorRgb(c.ForeColor()));
}

void paintImage(cairo_t* cr, const forms::Image& c, const Box& b) {
    paintBack(cr, c, b);
    paintPictureLook(cr, imagePicture(c), b, b);
    paintEdge(cr, c, b);
}

/// List views and tree views always paint their window back.
void paintView(cairo_t* cr, const forms::Control& c, const Box& b) {
    fillBox(cr, b, oleColorRgb(c.BackColor()));
    paintList(cr, c, b);
    paintEdge(cr, c, b);
}

void paintDatePicker(cairo_t* cr, const forms::DTPicker& c, const Box& b) {
    fillBox(cr, b, kWhite);
    const vb::DateParts p = vb::dateParts(c.Value());
    char text[16];
    // Zero-padded, so year 2024, month 3 and day 5 give 2024-03-05, which takes 11 of the 16
    // characters with the closing zero.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", p.year, p.month, p.day);
    drawText(cr, text, inset(b, kInner), c.Font(), kBlack, 1, VerticalAlign::Middle, host::WrapMode::SingleLine);
    dropButton(cr, b);
    paintSpecialEffect(cr, b, 2);
}

void paintControl(cairo_t* cr, const forms::Control& c, const Box& b) {
    using K = forms::ControlKind;
    // The casts rely on kind() naming the real class. There is no default, so a kind not listed
    // here paints nothing. A frame paints just itself; the controls in it come as list entries of
    // their own.
    switch (c.kind()) {
    case K::Label: paintLabel(cr, static_cast<const forms::Label&>(c), b); break;
    case K::CommandButton: paintButton(cr, static_cast<const forms::CommandButton&>(c), b); break;
    case K::TextBox: paintTextBox(cr, static_cast<const forms::TextBox&>(c), b); break;
    case K::ListBox: paintListBox(cr, static_cast<const forms::ListBox&>(c), b); break;
    case K::ComboBox: paintComboBox(cr, static_cast<const forms::ComboBox&>(c), b); break;
    case K::CheckBox: {
        const auto& box = static_cast<const forms::CheckBox&>(c);
        paintChoice(cr, c, choiceLook(box), box.Value(), false, b);
        break;
    }
    case K::OptionButton: {
        const auto& option = static_cast<const forms::OptionButton&>(c);
        paintChoice(cr, c, choiceLook(option), option.Value(), true, b);
        break;
    }
    case K::Frame: paintFrame(cr, static_cast<const forms::Frame&>(c), b); break;
    case K::Image: paintImage(cr, static_cast<const forms::Image&>(c), b); break;
    case K::ListView:
    case K::TreeView: paintView(cr, c, b); break;
    case K::DTPicker: paintDatePicker(cr, static_cast<const forms::DTPicker&>(c), b); break;
    case K::ImageList: break; // holds pictures for other controls; nothing of it shows
    }
}

/// Whether the control and every frame around it are visible.
bool shows(const forms::Control& c) {
    // Controls in a frame are painted from the form's list and not by the frame, so a hidden frame
    // has to be looked for here; one anywhere up the chain hides the control.
    for (const forms::Control* at = &c; at; at = at->container())
        if (!at->Visible())
            return false;
    return true;
}

/// Clips to the insides of the frames around the control.
void clipToContainers(cairo_t* cr, const forms::Control& c, double originX, double originY) {
    // Successive cairo clips intersect, so nested frames leave the area common to all of them. A
    // control directly on the form has no container and gets no clip here. The clip stays on the
    // context, so the caller has to save before the call and restore after painting.
    for (const forms::Frame* f = c.container(); f; f = f->container()) {
        cairo_rectangle(cr, originX + f->clientLeft() + f->insideLeft(), originY + f->clientTop() + f->insideTop(),
                        f->InsideWidth(), f->InsideHeight());
        cairo_clip(cr);
    }
}

/// The caption bar with the form's caption and the close box.
void paintTitleBar(cairo_t* cr, const forms::UserForm& form) {
    const TitleBarLook look = titleBar(form);
    fillBox(cr, look.bar, oleColorRgb(kCaptionBar));
    cairo_save(cr);
    // The caption's room ends where the close box starts, so a long one is cut there instead of
    // running beneath it.
    cairo_rectangle(cr, look.bar.left, look.bar.top, look.closeBox.left - look.bar.left, look.bar.height);
    cairo_clip(cr);
    drawTextLine(cr, look.caption.text, look.caption.left, look.caption.top, look.captionSize, oleColorRgb(kCaptionText),
                 FontWeight::Bold);
    cairo_restore(cr);
    const Box& x = look.closeBox;
    fillBox(cr, x, oleColorRgb(kButtonFace));
    paintSpecialEffect(cr, x, 1);
    const double d = x.width * 0.28;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, x.left + d, x.top + d);
    cairo_line_to(cr, x.right() - d, x.bottom() - d);
    cairo_move_to(cr, x.right() - d, x.top + d);
    cairo_line_to(cr, x.left + d, x.bottom() - d);
    cairo_stroke(cr);
}

} // namespace

PixelSize snapshotForm(const forms::UserForm& form, const std::filesystem::path& path) {
    PngCanvas canvas(form.Width(), form.Height());
    cairo_t* cr = canvas.cr();
    const Box whole{0, 0, form.Width(), form.Height()};
    fillBox(cr, whole, oleColorRgb(kButtonFace));
    paintSpecialEffect(cr, whole, 1);
    paintTitleBar(cr, form);

    // Controls are placed from the client area's corner, below the border and title bar. titleBar
    // builds the bar from the same two constants, so the two places must agree.
    const double originX = forms::kFormBorderPoints;
    const double originY = forms::kFormBorderPoints + forms::kFormCaptionPoints;
    const Box client{originX, originY, form.InsideWidth(), form.InsideHeight()};
    cairo_save(cr);
    cairo_rectangle(cr, client.left, client.top, client.width, client.height);
    cairo_clip(cr);
    fillBox(cr, client, oleColorRgb(form.BackColor()));
    paintPictureLook(cr, formPicture(form), client, client);
    // Later controls paint over earlier ones. A frame with an opaque back thus has to stand in the
    // list before the controls inside it, or it would cover them.
    for (const auto& control : form.controls()) {
        if (!shows(*control))
            continue;
        // Lets the container clips end with this control, as the next one may sit in another frame
        // or in none.
        cairo_save(cr);
        clipToContainers(cr, *control, originX, originY);
        paintControl(cr, *control,
                     {originX + control->clientLeft(), originY + control->clientTop(), control->Width(), control->Height()});
        cairo_restore(cr);
    }
    cairo_restore(cr);
    canvas.save(path);
    return canvas.size();
}

} // namespace print
