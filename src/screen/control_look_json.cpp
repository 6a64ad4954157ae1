/*
 * Copies the geometry computed by the print look functions into the JSON members by which the page
 * places things. describeLook chooses the look function by the control's kind and adds to a
 * description the caller has already begun; its casts rely on kind() matching the object's real
 * class. Small helpers convert boxes, caption lines and picture places, and the three list kinds
 * share one helper for scroll state and row icons. Icons met there are entered in the picture
 * table, so describing a list can add pictures to it.
 */
#include "screen/control_look_json.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/list_columns.h"
#include "platform/forms/scrolling.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "platform/forms/user_form.h"
#include "platform/print/control_look.h"
#include "screen/picture_table.h"

namespace screen {

namespace {

using nlohmann::json;
using K = forms::ControlKind;

json boxOf(const print::Box& b) { return {{"left", b.left}, {"top", b.top}, {"width", b.width}, {"height", b.height}}; }

// Gives the lines and their places but not the look's clip; a frame adds that itself as
// "captionClip".
json linesOf(const print::TextLook& look) {
    json lines = json::array();
    for (const auto& l : look.lines) lines.push_back({{"text", l.text}, {"left", l.left}, {"top", l.top}});
    return lines;
}

// Only the place is given; which picture goes there is told by the number in "picture". Null means
// there is nothing to place.
json pictureOf(const std::optional<print::PictureLook>& p) { return p ? boxOf(p->place) : json(nullptr); }

json scrollOf(const print::ListLook& look, PictureTable& pictures) {
    // Both bars start as null, so the two members exist even when the list needs no bar.
    json s = {{"topRow", look.position.topRow},
              {"left", look.position.left},
              {"rowPitch", look.metrics.rowPitch},
              {"rowsShown", look.metrics.rowsShown},
              {"view", boxOf(look.view)},
              {"vertical", nullptr},
              {"horizontal", nullptr}};
    if (look.vertical) s["vertical"] = {{"bar", boxOf(look.vertical->bar)}, {"thumb", boxOf(look.vertical->thumb)}};
    if (look.horizontal)
        s["horizontal"] = {{"bar", boxOf(look.horizontal->bar)}, {"thumb", boxOf(look.horizontal->thumb)}};
    // The rows' icons and highlights, by row index, as drawn.
    json rows = json::array();
    // Each entry carries its row index, so the page need not rely on its position in the array. An
    // icon of -1 means none, as with PictureTable::idOf.
    for (const auto& r : look.rows)
        rows.push_back({{"row", r.row},
                        {"highlight", r.highlight ? boxOf(*r.highlight) : json(nullptr)},
                        {"icon", r.icon ? pictures.idOf(r.icon->picture) : -1}});
    s["rows"] = std::move(rows);
    // One kind of line, row or column, is enough to set this; the lines' places are not passed on.
    s["gridlines"] = !look.gridRows.empty() || !look.gridColumns.empty();
    return s;
}

void choiceOf(const print::ChoiceLook& look, json& j) {
    j["placed"] = linesOf(look.caption);
    j["mark"] = boxOf(look.mark);
}

} // namespace

void describeLook(const forms::Control& c, json& j, PictureTable& pictures) {
    switch (c.kind()) {
    case K::Label: {
        const auto& l = static_cast<const forms::Label&>(c);
        j["placed"] = linesOf(print::labelCaption(l));
        j["pictureBox"] = pictureOf(print::labelPicture(l));
        break;
    }
    case K::CommandButton: {
        const auto& b = static_cast<const forms::CommandButton&>(c);
        j["placed"] = linesOf(print::buttonCaption(b));
        j["pictureBox"] = pictureOf(print::buttonPicture(b));
        break;
    }
    case K::CheckBox: choiceOf(print::choiceLook(static_cast<const forms::CheckBox&>(c)), j); break;
    case K::OptionButton: choiceOf(print::choiceLook(static_cast<const forms::OptionButton&>(c)), j); break;
    case K::Frame: {
        const print::FrameLook look = print::frameLook(static_cast<const forms::Frame&>(c));
        j["placed"] = linesOf(look.caption);
        j["captionClip"] = boxOf(look.caption.clip);
        j["edge"] = boxOf(look.edge);
        j["gap"] = boxOf(look.gap);
        j["inside"] = boxOf(look.inside);
        break;
    }
    case K::TextBox: j["placed"] = linesOf(print::textBoxText(static_cast<const forms::TextBox&>(c))); break;
    case K::Image: j["pictureBox"] = pictureOf(print::imagePicture(static_cast<const forms::Image&>(c))); break;
    case K::ListBox: {
        const auto& l = static_cast<const forms::ListBox&>(c);
        j["scroll"] = scrollOf(print::listLook(c), pictures);
        // The inset is taken off both sides. A list narrower than the two insets is measured at
        // width 0, not at a negative width.
        j["columnPoints"] = forms::columnPoints(l, std::max(0.0, l.Width() - 2 * forms::kListInset));
        break;
    }
    case K::ListView:
    case K::TreeView: j["scroll"] = scrollOf(print::listLook(c), pictures); break;
    // Combo boxes and date pickers get no look members; the page has just what the caller wrote
    // for them.
    default: break;
    }
}

void describeFormLook(const forms::UserForm& form, json& j) {
    const print::TitleBarLook bar = print::titleBar(form);
    // Relative to the form's corner, as the page places the bar.
    j["closeBox"] = boxOf({bar.closeBox.left - forms::kFormBorderPoints, bar.closeBox.top - forms::kFormBorderPoints,
                           bar.closeBox.width, bar.closeBox.height});
    j["pictureBox"] = pictureOf(print::formPicture(form));
}

} // namespace screen
