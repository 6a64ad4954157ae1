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
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"
#include "platform/forms/user_form.h"
#include "platform/host/text_layout.h"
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
constexpr uint32_t kButtonFace = 0x8000000F;
constexpr uint32_t kHighlight = 0x8000000D;
constexpr uint32_t kHighlightText = 0x8000000E;
constexpr uint32_t kCaptionBar = 0x80000002;
constexpr uint32_t kCaptionText = 0x80000009;
/// List rows, tree nodes and list-view items stand this many font sizes apart.
constexpr double kRowPitchPerSize = 1.25;
/// The square of a drop-down button and the mark of a check box or option button.
constexpr double kButtonSide = 12;
constexpr double kMarkSide = 9;
constexpr double kTreeIndent = 12;

enum class VerticalAlign { Top, Middle };

FontWeight weightOf(const forms::Font& font) { return font.bold ? FontWeight::Bold : FontWeight::Regular; }

/// Text wrapped into a box the way the wrapping model breaks it, aligned 1 left, 2 centre,
/// 3 right.
void drawText(cairo_t* cr, const std::string& text, const Box& box, const forms::Font& font, Rgb ink, int align,
              VerticalAlign vertical, host::WrapMode mode = host::WrapMode::Wrap) {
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

/// Rows of text one under another, the highlighted ones in the selection colours.
void paintRows(cairo_t* cr, const std::vector<std::pair<std::string, bool>>& rows, const Box& b,
               const forms::Font& font, Rgb ink, double indent = 0) {
    const double pitch = font.size * kRowPitchPerSize;
    double top = b.top + kInner;
    for (const auto& [text, highlighted] : rows) {
        if (top > b.bottom())
            break;
        if (highlighted)
            fillBox(cr, {b.left + indent, top, b.width - indent, pitch}, oleColorRgb(kHighlight));
        drawTextLine(cr, text, b.left + indent + kInner, top + (pitch - font.size) / 2, font.size,
                     highlighted ? oleColorRgb(kHighlightText) : ink, weightOf(font));
        top += pitch;
    }
}

void dropButton(cairo_t* cr, const Box& b) {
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

void paintPictureIn(cairo_t* cr, const std::shared_ptr<vb::Picture>& picture, const Box& b, bool stretch) {
    if (!picture)
        return;
    if (stretch) {
        paintPicture(cr, *picture, b);
        return;
    }
    // At its own size, centred as buttons and labels show a picture.
    const double w = picture->widthPoints(), h = picture->heightPoints();
    paintPicture(cr, *picture, {b.left + (b.width - w) / 2, b.top + (b.height - h) / 2, w, h});
}

void paintLabel(cairo_t* cr, const forms::Label& c, const Box& b) {
    paintBack(cr, c, b);
    paintPictureIn(cr, c.Picture(), b, c.PictureSizeMode() == 1);
    drawText(cr, c.Caption(), inset(b, kInner), c.Font(), oleColorRgb(c.ForeColor()), 1, VerticalAlign::Top);
    paintEdge(cr, c, b);
}

void paintButton(cairo_t* cr, const forms::CommandButton& c, const Box& b) {
    fillBox(cr, b, oleColorRgb(c.BackColor()));
    paintPictureIn(cr, c.Picture(), b, false);
    drawText(cr, c.Caption(), inset(b, kInner), c.Font(), oleColorRgb(c.ForeColor()), 2, VerticalAlign::Middle);
    paintSpecialEffect(cr, b, 1);
}

void paintTextBox(cairo_t* cr, const forms::TextBox& c, const Box& b) {
    paintBack(cr, c, b);
    drawText(cr, c.displayText(), inset(b, kInner), c.Font(), oleColorRgb(c.ForeColor()), 1, VerticalAlign::Top,
             c.MultiLine() ? host::WrapMode::Wrap : host::WrapMode::SingleLine);
    paintEdge(cr, c, b);
}

void paintListBox(cairo_t* cr, const forms::ListBox& c, const Box& b) {
    paintBack(cr, c, b);
    std::vector<std::pair<std::string, bool>> rows;
    for (int32_t r = 0; r < c.ListCount(); ++r)
        rows.emplace_back(c.List(r), c.Selected(r));
    paintRows(cr, rows, b, c.Font(), oleColorRgb(c.ForeColor()));
    paintEdge(cr, c, b);
}

void paintComboBox(cairo_t* cr, const forms::ComboBox& c, const Box& b) {
    paintBack(cr, c, b);
    drawText(cr, c.Text(), inset(b, kInner), c.Font(), oleColorRgb(c.ForeColor()), 1, VerticalAlign::Middle,
             host::WrapMode::SingleLine);
    dropButton(cr, b);
    paintEdge(cr, c, b);
}

/// A check box's square or an option button's circle, with its mark, and the caption after it.
void paintChoice(cairo_t* cr, const forms::Control& c, const std::string& caption, bool value, bool round,
                 const Box& b) {
    paintBack(cr, c, b);
    const double top = b.top + (b.height - kMarkSide) / 2;
    const Box mark{b.left + kInner, top, kMarkSide, kMarkSide};
    fillBox(cr, mark, kWhite);
    if (round) {
        cairo_set_line_width(cr, kHairline);
        cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
        cairo_arc(cr, mark.left + kMarkSide / 2, top + kMarkSide / 2, kMarkSide / 2 - kHairline / 2, 0, 6.2832);
        cairo_stroke(cr);
        if (value) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_arc(cr, mark.left + kMarkSide / 2, top + kMarkSide / 2, kMarkSide / 5, 0, 6.2832);
            cairo_fill(cr);
        }
    } else {
        paintSpecialEffect(cr, mark, 2);
        if (value) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_line_width(cr, 1.5);
            cairo_move_to(cr, mark.left + 2, top + 4.5);
            cairo_line_to(cr, mark.left + 4, top + 6.5);
            cairo_line_to(cr, mark.left + 7, top + 2.5);
            cairo_stroke(cr);
        }
    }
    const double textLeft = mark.right() + kInner;
    drawText(cr, caption, {textLeft, b.top, std::max(0.0, b.right() - textLeft), b.height}, c.Font(),
             oleColorRgb(c.ForeColor()), 1, VerticalAlign::Middle);
}

void paintFrame(cairo_t* cr, const forms::Frame& c, const Box& b) {
    paintBack(cr, c, b);
    const double half = c.Font().size / 2;
    const Box edge{b.left, b.top + half, b.width, std::max(0.0, b.height - half)};
    if (c.BorderStyle() == 1)
        strokeBox(cr, edge, kBlack);
    else
        paintSpecialEffect(cr, edge, c.SpecialEffect() == 0 ? 3 : c.SpecialEffect());
    if (c.Caption().empty())
        return;
    // The caption interrupts the top line.
    const double w = host::textWidth(c.Caption(), c.Font().size);
    fillBox(cr, {b.left + 6, b.top, w + 4, c.Font().size}, oleColorRgb(c.BackColor()));
    drawTextLine(cr, c.Caption(), b.left + 8, b.top, c.Font().size, oleColorRgb(c.ForeColor()), weightOf(c.Font()));
}

void paintImage(cairo_t* cr, const forms::Image& c, const Box& b) {
    paintBack(cr, c, b);
    if (c.Picture()) {
        cairo_save(cr);
        cairo_rectangle(cr, b.left, b.top, b.width, b.height);
        cairo_clip(cr);
        if (c.PictureSizeMode() == 1)
            paintPicture(cr, *c.Picture(), b);
        else
            paintPicture(cr, *c.Picture(), {b.left, b.top, c.Picture()->widthPoints(), c.Picture()->heightPoints()});
        cairo_restore(cr);
    }
    paintEdge(cr, c, b);
}

void paintListView(cairo_t* cr, const forms::ListView& c, const Box& b) {
    fillBox(cr, b, oleColorRgb(c.BackColor()));
    const Rgb ink = oleColorRgb(c.ForeColor());
    const double size = c.Font().size, pitch = size * kRowPitchPerSize;
    const auto& columns = c.ColumnHeaders();
    const auto& items = c.ListItems();
    if (c.View() != forms::lvwReport || columns.Count() == 0) {
        std::vector<std::pair<std::string, bool>> rows;
        for (int32_t i = 1; i <= items.Count(); ++i)
            rows.emplace_back(items.Item(i).Text(), items.Item(i).Selected());
        paintRows(cr, rows, b, c.Font(), ink);
        paintEdge(cr, c, b);
        return;
    }
    double top = b.top + kInner;
    if (!c.HideColumnHeaders()) {
        double x = b.left + kInner;
        for (int32_t k = 1; k <= columns.Count(); ++k) {
            const Box head{x, top, columns.Item(k).Width(), pitch};
            fillBox(cr, head, oleColorRgb(kButtonFace));
            paintSpecialEffect(cr, head, 1);
            drawTextLine(cr, columns.Item(k).Text(), x + kInner, top + (pitch - size) / 2, size, kBlack);
            x += columns.Item(k).Width();
        }
        top += pitch;
    }
    for (int32_t i = 1; i <= items.Count() && top < b.bottom(); ++i) {
        const forms::ListItem& item = items.Item(i);
        const bool selected = item.Selected();
        if (selected)
            fillBox(cr, {b.left + kInner, top, columns.Item(1).Width(), pitch}, oleColorRgb(kHighlight));
        double x = b.left + kInner;
        for (int32_t k = 1; k <= columns.Count(); ++k) {
            const std::string text = k == 1 ? item.Text() : item.SubItems(k - 1);
            cairo_save(cr);
            cairo_rectangle(cr, x, top, columns.Item(k).Width(), pitch);
            cairo_clip(cr);
            drawTextLine(cr, text, x + kInner, top + (pitch - size) / 2, size,
                         selected && k == 1 ? oleColorRgb(kHighlightText) : ink);
            cairo_restore(cr);
            x += columns.Item(k).Width();
        }
        top += pitch;
    }
    paintEdge(cr, c, b);
}

void treeRows(const forms::Node& node, int depth, std::vector<std::pair<const forms::Node*, int>>& out) {
    out.emplace_back(&node, depth);
    if (node.Expanded())
        for (const forms::Node* child : node.children())
            treeRows(*child, depth + 1, out);
}

void paintTreeView(cairo_t* cr, const forms::TreeView& c, const Box& b) {
    fillBox(cr, b, oleColorRgb(c.BackColor()));
    std::vector<std::pair<const forms::Node*, int>> shown;
    const auto& nodes = c.Nodes();
    for (int32_t i = 1; i <= nodes.Count(); ++i)
        if (!nodes.Item(i).Parent())
            treeRows(nodes.Item(i), 0, shown);
    const double size = c.Font().size, pitch = size * kRowPitchPerSize;
    const Rgb ink = oleColorRgb(c.ForeColor());
    double top = b.top + kInner;
    for (const auto& [node, depth] : shown) {
        if (top > b.bottom())
            break;
        const double x = b.left + kInner + depth * kTreeIndent;
        if (node->Children() > 0)
            drawTextLine(cr, node->Expanded() ? "-" : "+", x, top + (pitch - size) / 2, size, ink);
        const double textX = x + kTreeIndent;
        const bool selected = c.SelectedItem() == node;
        if (selected)
            fillBox(cr, {textX, top, host::textWidth(node->Text(), size) + 2 * kInner, pitch}, oleColorRgb(kHighlight));
        drawTextLine(cr, node->Text(), textX + kInner, top + (pitch - size) / 2, size,
                     selected ? oleColorRgb(kHighlightText) : ink);
        top += pitch;
    }
    paintEdge(cr, c, b);
}

void paintDatePicker(cairo_t* cr, const forms::DTPicker& c, const Box& b) {
    fillBox(cr, b, kWhite);
    const vb::DateParts p = vb::dateParts(c.Value());
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", p.year, p.month, p.day);
    drawText(cr, text, inset(b, kInner), c.Font(), kBlack, 1, VerticalAlign::Middle, host::WrapMode::SingleLine);
    dropButton(cr, b);
    paintSpecialEffect(cr, b, 2);
}

void paintControl(cairo_t* cr, const forms::Control& c, const Box& b) {
    using K = forms::ControlKind;
    switch (c.kind()) {
    case K::Label: paintLabel(cr, static_cast<const forms::Label&>(c), b); break;
    case K::CommandButton: paintButton(cr, static_cast<const forms::CommandButton&>(c), b); break;
    case K::TextBox: paintTextBox(cr, static_cast<const forms::TextBox&>(c), b); break;
    case K::ListBox: paintListBox(cr, static_cast<const forms::ListBox&>(c), b); break;
    case K::ComboBox: paintComboBox(cr, static_cast<const forms::ComboBox&>(c), b); break;
    case K::CheckBox: {
        const auto& box = static_cast<const forms::CheckBox&>(c);
        paintChoice(cr, c, box.Caption(), box.Value(), false, b);
        break;
    }
    case K::OptionButton: {
        const auto& option = static_cast<const forms::OptionButton&>(c);
        paintChoice(cr, c, option.Caption(), option.Value(), true, b);
        break;
    }
    case K::Frame: paintFrame(cr, static_cast<const forms::Frame&>(c), b); break;
    case K::Image: paintImage(cr, static_cast<const forms::Image&>(c), b); break;
    case K::ListView: paintListView(cr, static_cast<const forms::ListView&>(c), b); break;
    case K::TreeView: paintTreeView(cr, static_cast<const forms::TreeView&>(c), b); break;
    case K::DTPicker: paintDatePicker(cr, static_cast<const forms::DTPicker&>(c), b); break;
    case K::ImageList: break; // holds pictures for other controls; nothing of it shows
    }
}

/// Whether the control and every frame around it are visible.
bool shows(const forms::Control& c) {
    for (const forms::Control* at = &c; at; at = at->container())
        if (!at->Visible())
            return false;
    return true;
}

/// Clips to the client areas of the frames around the control.
void clipToContainers(cairo_t* cr, const forms::Control& c, double originX, double originY) {
    for (const forms::Frame* f = c.container(); f; f = f->container()) {
        cairo_rectangle(cr, originX + f->clientLeft(), originY + f->clientTop(), f->Width(), f->Height());
        cairo_clip(cr);
    }
}

} // namespace

PixelSize snapshotForm(const forms::UserForm& form, const std::filesystem::path& path) {
    PngCanvas canvas(form.Width(), form.Height());
    cairo_t* cr = canvas.cr();
    const Box whole{0, 0, form.Width(), form.Height()};
    fillBox(cr, whole, oleColorRgb(kButtonFace));
    paintSpecialEffect(cr, whole, 1);
    const Box bar{forms::kFormBorderPoints, forms::kFormBorderPoints, form.InsideWidth(), forms::kFormCaptionPoints};
    fillBox(cr, bar, oleColorRgb(kCaptionBar));
    forms::Font captionFont;
    captionFont.bold = true;
    drawText(cr, form.Caption(), inset(bar, kInner), captionFont, oleColorRgb(kCaptionText), 1, VerticalAlign::Middle,
             host::WrapMode::SingleLine);

    const double originX = forms::kFormBorderPoints;
    const double originY = forms::kFormBorderPoints + forms::kFormCaptionPoints;
    const Box client{originX, originY, form.InsideWidth(), form.InsideHeight()};
    cairo_save(cr);
    cairo_rectangle(cr, client.left, client.top, client.width, client.height);
    cairo_clip(cr);
    fillBox(cr, client, oleColorRgb(form.BackColor()));
    if (form.Picture())
        paintPictureIn(cr, form.Picture(), client, form.PictureSizeMode() == 1);
    for (const auto& control : form.controls()) {
        if (!shows(*control))
            continue;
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
