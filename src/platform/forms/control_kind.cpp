/*
 * Holds the fixed facts about each control kind: the looks a control falls back on when its design
 * leaves them out, and the events it can raise. Both sit in tables built on first use and kept for
 * the whole run, so the references handed out stay valid. Event lists are put together from shared
 * groups plus the kind's own names, and hasEvent searches such a list.
 */
#include "platform/forms/control_kind.h"

#include <map>

#include "platform/forms/names.h"

namespace forms {

namespace {

using K = ControlKind;

const std::map<ControlKind, KindDefaults>& defaultsTable() {
    // Rows are filled by position, so their order must follow the fields of KindDefaults.
    static const std::map<ControlKind, KindDefaults> table{
        {K::Label, {"Label", kColorButtonFace, kColorButtonText, 1, 0, 0, 1}},
        {K::CommandButton, {"CommandButton", kColorButtonFace, kColorButtonText, 1, 0, 0, 2}},
        {K::TextBox, {"TextBox", kColorWindow, kColorWindowText, 1, 0, 2, 1}},
        {K::ListBox, {"ListBox", kColorWindow, kColorWindowText, 1, 0, 2, 1}},
        {K::ComboBox, {"ComboBox", kColorWindow, kColorWindowText, 1, 0, 2, 1}},
        {K::CheckBox, {"CheckBox", kColorButtonFace, kColorButtonText, 1, 0, 2, 1}},
        {K::OptionButton, {"OptionButton", kColorButtonFace, kColorButtonText, 1, 0, 2, 1}},
        {K::Frame, {"Frame", kColorButtonFace, kColorButtonText, 1, 0, 3, 1}},
        {K::Image, {"Image", kColorButtonFace, kColorButtonText, 1, 1, 0, 1}},
        {K::ListView, {"ListView", kColorWindow, kColorWindowText, 1, 0, 2, 1}},
        {K::TreeView, {"TreeView", kColorWindow, kColorWindowText, 1, 0, 2, 1}},
        {K::ImageList, {"ImageList", kColorWindow, kColorWindowText, 0, 0, 0, 1}},
        {K::DTPicker, {"DTPicker", kColorWindow, kColorWindowText, 1, 0, 2, 1}},
    };
    return table;
}

using Events = std::vector<std::string_view>;

// The tables copy these groups when first asked, so they must not be asked from another file's
// static initialisers, which may run before the groups are filled.
const Events kMouse{"MouseMove", "MouseDown", "MouseUp"};
const Events kKeys{"KeyDown", "KeyUp", "KeyPress"};
const Events kFocus{"Enter", "Exit"};
const Events kCommonFocus{"GotFocus", "LostFocus"};

// The kind's own events come first and the groups follow in the order given: Image gets Click,
// DblClick, MouseMove, MouseDown, MouseUp.
Events join(std::initializer_list<const Events*> parts, Events own) {
    for (const Events* p : parts) own.insert(own.end(), p->begin(), p->end());
    return own;
}

// ImageList has an empty list rather than no row, because the lookup throws for a missing kind.
// ListView, TreeView and DTPicker take GotFocus and LostFocus where others have Enter and Exit.
const std::map<ControlKind, Events>& eventsTable() {
    static const std::map<ControlKind, Events> table{
        {K::Label, join({&kMouse}, {"Click", "DblClick", "Error"})},
        {K::CommandButton, join({&kMouse, &kKeys, &kFocus}, {"Click", "DblClick"})},
        {K::TextBox, join({&kMouse, &kKeys, &kFocus}, {"Change", "DblClick", "AfterUpdate", "BeforeUpdate"})},
        {K::ListBox,
         join({&kMouse, &kKeys, &kFocus}, {"Click", "Change", "DblClick", "AfterUpdate", "BeforeUpdate"})},
        {K::ComboBox, join({&kMouse, &kKeys, &kFocus},
                           {"Click", "Change", "DblClick", "DropButtonClick", "AfterUpdate", "BeforeUpdate"})},
        {K::CheckBox,
         join({&kMouse, &kKeys, &kFocus}, {"Click", "Change", "DblClick", "AfterUpdate", "BeforeUpdate"})},
        {K::OptionButton,
         join({&kMouse, &kKeys, &kFocus}, {"Click", "Change", "DblClick", "AfterUpdate", "BeforeUpdate"})},
        {K::Frame, join({&kMouse, &kFocus}, {"Click", "DblClick"})},
        {K::Image, join({&kMouse}, {"Click", "DblClick"})},
        {K::ListView, join({&kMouse, &kKeys, &kCommonFocus}, {"Click", "DblClick", "ItemClick", "ColumnClick"})},
        {K::TreeView,
         join({&kMouse, &kKeys, &kCommonFocus}, {"Click", "DblClick", "NodeClick", "Expand", "Collapse"})},
        {K::ImageList, {}},
        {K::DTPicker, join({&kMouse, &kKeys, &kCommonFocus}, {"Change", "CloseUp", "DropDown", "Click", "DblClick"})},
    };
    return table;
}

} // namespace

const KindDefaults& kindDefaults(ControlKind kind) { return defaultsTable().at(kind); }

const std::vector<std::string_view>& kindEvents(ControlKind kind) { return eventsTable().at(kind); }

const std::vector<std::string_view>& formEvents() {
    static const Events events = join({&kMouse, &kKeys}, {"Initialize", "Activate", "Deactivate", "QueryClose",
                                                          "Terminate", "Click", "DblClick", "Resize", "Error"});
    return events;
}

// Names are compared with sameName rather than ==, so its rule decides what counts as a match; an
// empty list gives false.
bool hasEvent(const std::vector<std::string_view>& events, std::string_view name) {
    for (std::string_view e : events)
        if (sameName(e, name)) return true;
    return false;
}

} // namespace forms
