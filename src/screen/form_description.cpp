/*
 * Builds the JSON from which the page draws the shown forms. describeForms picks the visible forms
 * and orders them, describeForm writes a form's own members, and describeControl does the same for
 * its controls: first the members shared by all kinds, then those of the kind, then the look. The
 * forms are only read, but the picture table passed down through the calls gains an entry for a
 * picture met for the first time. Places of controls and clips are in the form's client
 * coordinates, also for controls inside frames.
 */
#include "screen/form_description.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control.h"
#include "platform/forms/control_kind.h"
#include "platform/forms/dt_picker.h"
#include "platform/forms/form_set.h"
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
#include "platform/vb/date_time.h"
#include "screen/colors.h"
#include "screen/control_look_json.h"
#include "screen/picture_table.h"

namespace screen {

namespace {

using nlohmann::json;
using K = forms::ControlKind;

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new kind. Such a kind is called "control" until it gets a name here.
const char* kindName(K kind) {
    switch (kind) {
    case K::Label: return "label";
    case K::CommandButton: return "button";
    case K::TextBox: return "textbox";
    case K::ListBox: return "listbox";
    case K::ComboBox: return "combobox";
    case K::CheckBox: return "checkbox";
    case K::OptionButton: return "option";
    case K::Frame: return "frame";
    case K::Image: return "image";
    case K::ListView: return "listview";
    case K::TreeView: return "treeview";
    case K::ImageList: return "imagelist";
    case K::DTPicker: return "datepicker";
    }
    return "control";
}

json fontOf(const forms::Font& f) {
    return {{"size", f.size}, {"bold", f.bold}, {"italic", f.italic}, {"underline", f.underline}};
}

/// Whether the control and every frame around it are visible.
bool shows(const forms::Control& c) {
    // A frame's Visible does not show in the Visible of what it holds, hence the walk outwards: a
    // visible button in a hidden frame gives false.
    for (const forms::Control* at = &c; at; at = at->container())
        if (!at->Visible()) return false;
    return true;
}

/// The lines a text shows in inside the control's inner margins, broken as the form snapshots
/// break them.
json linesIn(const forms::Control& c, const std::string& text, host::WrapMode mode) {
    // The margin counts on both sides, and a control narrower than the two together is laid out at
    // width 0.
    return host::layoutLines(text, c.Font().size, std::max(0.0, c.Width() - 2 * host::kFieldInnerMargin), mode);
}

void describeList(const forms::ListControl& list, json& j) {
    json rows = json::array();
    for (int32_t r = 0; r < list.ListCount(); ++r) {
        json columns = json::array();
        // A column count of 0 or less still gives one cell, so a row is never an empty array.
        for (int32_t c = 0; c < std::max(1, list.ColumnCount()); ++c) columns.push_back(list.List(r, c));
        rows.push_back(std::move(columns));
    }
    j["rows"] = std::move(rows);
    j["listIndex"] = list.ListIndex();
}

// Flattens the tree depth first: a node is followed at once by its children, one level deeper, so
// the array runs in the order of the tree's lines. For an expanded A with child B, and then C, the
// depths are 0, 1, 0.
void describeNodes(const forms::Node& node, int depth, json& out) {
    out.push_back({{"key", node.Key()},
                   {"text", node.Text()},
                   {"path", node.FullPath()},
                   {"depth", depth},
                   {"children", node.children().size()},
                   {"expanded", node.Expanded()},
                   {"selected", node.Selected()}});
    // A collapsed node still reports how many children it has, but the children themselves are
    // left out.
    if (node.Expanded())
        for (const forms::Node* child : node.children()) describeNodes(*child, depth + 1, out);
}

// Adds the members that only this kind of control has. Each cast relies on kind() naming the
// object's real class, so a case must cast to the class of its own label.
void describeKind(const forms::Control& c, json& j, PictureTable& pictures) {
    switch (c.kind()) {
    case K::Label: {
        const auto& l = static_cast<const forms::Label&>(c);
        j["caption"] = l.Caption();
        j["lines"] = linesIn(c, l.Caption(), l.WordWrap() ? host::WrapMode::Wrap : host::WrapMode::SingleLine);
        j["picture"] = pictures.idOf(l.Picture());
        j["stretch"] = l.PictureSizeMode() == 1;
        j["textAlign"] = l.TextAlign();
        j["wordWrap"] = l.WordWrap();
        break;
    }
    case K::CommandButton: {
        const auto& b = static_cast<const forms::CommandButton&>(c);
        j["caption"] = b.Caption();
        j["picture"] = pictures.idOf(b.Picture());
        j["default"] = b.Default();
        j["cancel"] = b.Cancel();
        break;
    }
    case K::TextBox: {
        const auto& t = static_cast<const forms::TextBox&>(c);
        j["text"] = t.Text();
        j["shown"] = t.displayText();
        // The lines are broken from displayText, the string sent as "shown", and not from Text;
        // the two members can therefore differ from "text" together.
        j["lines"] = linesIn(c, t.displayText(), t.MultiLine() ? host::WrapMode::Wrap : host::WrapMode::SingleLine);
        // Tells only that a password character is set, not which one.
        j["password"] = !t.PasswordChar().empty();
        j["locked"] = t.Locked();
        j["multiLine"] = t.MultiLine();
        j["textAlign"] = t.TextAlign();
        j["selStart"] = t.SelStart();
        j["selLength"] = t.SelLength();
        j["caret"] = t.caret();
        break;
    }
    case K::ListBox: {
        const auto& l = static_cast<const forms::ListBox&>(c);
        describeList(l, j);
        // One flag per row, in the order of "rows", because the single "listIndex" cannot tell of
        // several selected rows.
        json selected = json::array();
        for (int32_t r = 0; r < l.ListCount(); ++r) selected.push_back(l.Selected(r));
        j["selected"] = std::move(selected);
        j["multiSelect"] = l.MultiSelect();
        j["columnWidths"] = l.ColumnWidths();
        break;
    }
    case K::ComboBox: {
        const auto& b = static_cast<const forms::ComboBox&>(c);
        describeList(b, j);
        j["text"] = b.Text();
        j["style"] = b.Style();
        break;
    }
    case K::CheckBox: {
        const auto& b = static_cast<const forms::CheckBox&>(c);
        j["caption"] = b.Caption();
        j["value"] = b.Value();
        break;
    }
    case K::OptionButton: {
        const auto& b = static_cast<const forms::OptionButton&>(c);
        j["caption"] = b.Caption();
        j["value"] = b.Value();
        j["group"] = b.GroupName();
        break;
    }
    case K::Frame:
        j["caption"] = static_cast<const forms::Frame&>(c).Caption();
        break;
    case K::Image: {
        const auto& i = static_cast<const forms::Image&>(c);
        j["picture"] = pictures.idOf(i.Picture());
        j["stretch"] = i.PictureSizeMode() == 1;
        break;
    }
    case K::ListView: {
        const auto& v = static_cast<const forms::ListView&>(c);
        json columns = json::array(), items = json::array();
        // Headers, items and nodes are counted from 1, unlike the rows of a list box, so these
        // loops run up to and including Count.
        for (int32_t k = 1; k <= v.ColumnHeaders().Count(); ++k)
            columns.push_back({{"text", v.ColumnHeaders().Item(k).Text()}, {"width", v.ColumnHeaders().Item(k).Width()}});
        for (int32_t i = 1; i <= v.ListItems().Count(); ++i) {
            const forms::ListItem& item = v.ListItems().Item(i);
            json texts = json::array({item.Text()});
            // The first column is the item's own text, and column k is SubItems(k - 1): three
            // headers give Text, SubItems(1), SubItems(2). Without headers the item's text is
            // still sent.
            for (int32_t k = 2; k <= v.ColumnHeaders().Count(); ++k) texts.push_back(item.SubItems(k - 1));
            items.push_back({{"key", item.Key()}, {"texts", std::move(texts)}, {"selected", item.Selected()}});
        }
        j["view"] = v.View();
        j["fullRowSelect"] = v.FullRowSelect();
        j["hideHeaders"] = v.HideColumnHeaders();
        j["columns"] = std::move(columns);
        j["items"] = std::move(items);
        break;
    }
    case K::TreeView: {
        const auto& t = static_cast<const forms::TreeView&>(c);
        json nodes = json::array();
        // Only nodes without a parent start a walk. The others are reached through their parents,
        // and starting from them too would list them twice or show them under a collapsed node.
        for (int32_t i = 1; i <= t.Nodes().Count(); ++i)
            if (!t.Nodes().Item(i).Parent()) describeNodes(t.Nodes().Item(i), 0, nodes);
        j["nodes"] = std::move(nodes);
        break;
    }
    case K::DTPicker: {
        const auto& picker = static_cast<const forms::DTPicker&>(c);
        const vb::DateParts p = vb::dateParts(picker.Value());
        // Ten characters and the terminator are needed for a four-digit year; snprintf would cut a
        // longer text short, not write past the end.
        char text[16];
        // Zero padding gives the year-month-day form with fixed widths: 7 March 2024 becomes
        // "2024-03-07".
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", p.year, p.month, p.day);
        j["date"] = text;
        j["dropped"] = picker.droppedDown();
        break;
    }
    // Not reached from describeForm, which leaves image lists out; the case keeps the switch
    // complete.
    case K::ImageList: break;
    }
}

/// The part of the client area the insides of the frames around the control let show (null when it sits on
/// the form itself): what the form snapshots clip it to.
json clipOf(const forms::Control& c) {
    if (!c.container()) return nullptr;
    // Starts wider than any form, so the first frame's inside sets all four bounds.
    double left = -1e9, top = -1e9, right = 1e9, bottom = 1e9;
    for (const forms::Frame* f = c.container(); f; f = f->container()) {
        // Each frame's inside is put in the form's client coordinates, so frames at different
        // depths can be compared directly. Insides of 10 to 110 and 50 to 150 leave 50 to 110, a
        // width of 60.
        const double l = f->clientLeft() + f->insideLeft(), t = f->clientTop() + f->insideTop();
        left = std::max(left, l);
        top = std::max(top, t);
        right = std::min(right, l + f->InsideWidth());
        bottom = std::min(bottom, t + f->InsideHeight());
    }
    // Insides that do not overlap leave right before left, for example 110 and 120; the width is
    // then 0, not -10, and nothing of the control shows.
    return {{"left", left}, {"top", top}, {"width", std::max(0.0, right - left)}, {"height", std::max(0.0, bottom - top)}};
}

// "back" is null unless BackStyle is 1, while "backColor" gives the colour in either case.
// "visible" takes the surrounding frames into account, so it can be false where the control's own
// Visible is true.
json describeControl(const forms::Control& c, PictureTable& pictures) {
    json j = {
        {"name", c.Name()},
        {"kind", kindName(c.kind())},
        {"container", c.container() ? json(c.container()->Name()) : json(nullptr)},
        {"left", c.clientLeft()},
        {"top", c.clientTop()},
        {"width", c.Width()},
        {"height", c.Height()},
        {"clip", clipOf(c)},
        {"visible", shows(c)},
        {"reachable", c.unreachableReason().empty()},
        {"enabled", c.Enabled()},
        {"focus", c.hasFocus()},
        {"tip", c.ControlTipText()},
        {"tabIndex", c.TabIndex()},
        {"tabStop", c.TabStop()},
        {"back", c.BackStyle() == 1 ? json(cssOleColor(c.BackColor())) : json(nullptr)},
        {"backColor", cssOleColor(c.BackColor())},
        {"color", cssOleColor(c.ForeColor())},
        {"border", c.BorderStyle() == 1},
        {"effect", c.SpecialEffect()},
        {"font", fontOf(c.Font())},
    };
    // Both calls add to the same object, so a member name used again there would replace the value
    // written above.
    describeKind(c, j, pictures);
    describeLook(c, j, pictures);
    return j;
}

} // namespace

json describeForm(const forms::UserForm& form, PictureTable& pictures) {
    // The controls are described before the form's own members, so their new pictures are numbered
    // ahead of the form's background picture.
    json controls = json::array();
    for (const auto& c : form.controls())
        if (c->kind() != K::ImageList) controls.push_back(describeControl(*c, pictures));
    json j = {
        {"name", form.Name()},
        {"caption", form.Caption()},
        {"left", form.Left()},
        {"top", form.Top()},
        {"width", form.Width()},
        {"height", form.Height()},
        {"insideWidth", form.InsideWidth()},
        {"insideHeight", form.InsideHeight()},
        {"startUpPosition", form.StartUpPosition()},
        {"border", forms::kFormBorderPoints},
        {"captionHeight", forms::kFormCaptionPoints},
        {"modal", form.shownModally()},
        {"enabled", form.Enabled()},
        {"topmost", form.topmost()},
        {"back", cssOleColor(form.BackColor())},
        {"color", cssOleColor(form.ForeColor())},
        {"font", fontOf(form.Font())},
        {"picture", pictures.idOf(form.Picture())},
        {"stretch", form.PictureSizeMode() == 1},
        {"controls", std::move(controls)},
    };
    describeFormLook(form, j);
    return j;
}

json describeForms(const std::vector<forms::FormSet*>& sets, PictureTable& pictures) {
    // Loaded but hidden forms go into neither list. The modeless ones keep the order of the sets
    // and, within a set, the order of loaded().
    std::vector<const forms::UserForm*> modeless, modal;
    for (const forms::FormSet* set : sets)
        for (const forms::UserForm* form : set->loaded())
            if (form->Visible()) (form->shownModally() ? modal : modeless).push_back(form);
    // Modal forms may come from different sets, so their nesting is known only once all are
    // collected. Orders 2, 1, 3 become 1, 2, 3, which puts the innermost form last in the output.
    std::stable_sort(modal.begin(), modal.end(),
                     [](const auto* a, const auto* b) { return a->modalOrder() < b->modalOrder(); });
    json out = json::array();
    for (const auto* form : modeless) out.push_back(describeForm(*form, pictures));
    for (const auto* form : modal) out.push_back(describeForm(*form, pictures));
    return out;
}

} // namespace screen
