/*
 * Turns a design row into a live control by looking up its kind in a table of creation functions.
 * The function found there builds the concrete class and returns it as a shared Control. The form
 * and the design row are passed on unchanged to the control's constructor.
 */
#include "platform/forms/control_factory.h"

#include <map>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/dt_picker.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/image_list.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/list_view.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"

namespace forms {

namespace {

using Maker = std::shared_ptr<Control> (*)(UserForm&, const ControlDesign&);

// Gives every class the same signature, so its address fits the table; the class needs a
// constructor taking a form and a design.
template <class C>
std::shared_ptr<Control> make(UserForm& form, const ControlDesign& design) {
    return std::make_shared<C>(form, design);
}

const std::map<ControlKind, Maker>& makers() {
    static const std::map<ControlKind, Maker> table{
        {ControlKind::Label, &make<Label>},
        {ControlKind::CommandButton, &make<CommandButton>},
        {ControlKind::TextBox, &make<TextBox>},
        {ControlKind::ListBox, &make<ListBox>},
        {ControlKind::ComboBox, &make<ComboBox>},
        {ControlKind::CheckBox, &make<CheckBox>},
        {ControlKind::OptionButton, &make<OptionButton>},
        {ControlKind::Frame, &make<Frame>},
        {ControlKind::Image, &make<Image>},
        {ControlKind::ListView, &make<ListView>},
        {ControlKind::TreeView, &make<TreeView>},
        {ControlKind::ImageList, &make<ImageList>},
        {ControlKind::DTPicker, &make<DTPicker>},
    };
    return table;
}

} // namespace

std::shared_ptr<Control> makeControl(UserForm& form, const ControlDesign& design) {
    // A kind without a row makes at() throw std::out_of_range, so a new kind needs an entry here
    // as well as in the defaults and events tables.
    return makers().at(design.kind)(form, design);
}

} // namespace forms
