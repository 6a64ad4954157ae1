/*
 * Carries the behaviour shared by the pick lists: keys, clicks and mouse moves end in closing the
 * form, in changing a picture, or in pick(), which the derived form supplies. The derived form
 * fills the list and calls followSearchText() when the search text changes. Its pick() hands
 * writeSelected() a table of field types, and that writes the chosen row into the active sheet and
 * closes the form.
 */
#include "assistants/account_pick_list.h"

#include "assistants/picture_buttons.h"
#include "core/qxr_share.h"
#include "core/voucher_field_access.h"
#include "platform/forms/image.h"
#include "platform/forms/list_view.h"
#include "platform/forms/text_box.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/vb/return_holders.h"

namespace assistants {

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kEsc = 27;

} // namespace

PickList::PickList(const forms::FormDesign& design) : UserForm(design) {
    // Handlers are bound by control and event name, so these strings must match the names in the
    // form's design. A derived form binds further events in its own constructor, as frmAccount
    // does for the search box's Change.
    bindEvents<PickList>({
        {"TextBox1", "KeyDown", &PickList::TextBox1_KeyDown},
        {"ListView1", "Click", &PickList::ListView1_Click},
        {"ListView1", "DblClick", &PickList::ListView1_DblClick},
        {"ListView1", "KeyDown", &PickList::ListView1_KeyDown},
        {"ListView1", "KeyPress", &PickList::ListView1_KeyPress},
        {"UserForm", "KeyPress", &PickList::UserForm_KeyPress},
        {"Label2", "Click", &PickList::Label2_Click},
        {"Image_x", "MouseMove", &PickList::Image_x_MouseMove},
        {"Image_xr", "Click", &PickList::Image_xr_Click},
        {"Image_bk", "MouseMove", &PickList::Image_bk_MouseMove},
        {"Label2", "MouseMove", &PickList::label2_MouseMove},
        {"Label2", "MouseDown", &PickList::Label2_MouseDown},
        {"UserForm", "MouseMove", &PickList::UserForm_MouseMove},
        {"UserForm", "QueryClose", &PickList::UserForm_QueryClose},
    });
}

forms::ListView& PickList::list() const { return listView("ListView1"); }

void PickList::TextBox1_KeyDown(vb::ReturnInteger& KeyCode, int16_t) {
    // Enter picks straight from the search box only once the search has left a single row; with
    // several rows or none it does nothing here.
    if (KeyCode.Value() == kEsc) unloadMe();
    else if (KeyCode.Value() == kEnter && list().ListItems().Count() == 1) pick();
}

void PickList::ListView1_Click() { pick(); }

void PickList::ListView1_DblClick() { pick(); }

void PickList::ListView1_KeyDown(vb::ReturnInteger& KeyCode, int16_t) {
    if (KeyCode.Value() == kEnter) pick();
}

void PickList::ListView1_KeyPress(vb::ReturnInteger& KeyAscii) {
    if (KeyAscii.Value() == kEsc) unloadMe();
}

void PickList::UserForm_KeyPress(vb::ReturnInteger& KeyAscii) {
    if (KeyAscii.Value() == kEsc) unloadMe();
}

void PickList::Label2_Click() { unloadMe(); }

// Hovering over the clear mark brings up its highlighted twin, which takes the click; moving onto
// the bar behind hides it again.
void PickList::Image_x_MouseMove(int16_t, int16_t, float, float) { image("Image_xr").setVisible(true); }

void PickList::Image_xr_Click() {
    image("Image_x").setVisible(false);
    image("Image_xr").setVisible(false);
    // Emptying the box is a change of the search text, which frmAccount's Change handler answers
    // by listing every account of the kind.
    textBox("TextBox1").setText("");
}

void PickList::Image_bk_MouseMove(int16_t, int16_t, float, float) {
    image("Image_xr").setVisible(false);
    showLook(*this, "Label2", Look::Normal);
}

void PickList::label2_MouseMove(int16_t, int16_t, float, float) { showLook(*this, "Label2", Look::Hover); }

void PickList::Label2_MouseDown(int16_t, int16_t, float, float) { showLook(*this, "Label2", Look::Pressed); }

void PickList::UserForm_MouseMove(int16_t, int16_t, float, float) { showLook(*this, "Label2", Look::Normal); }

// Lets go of the host reference that all users of xlApp() share. Until it is taken again, as
// frmAccount does on Activate, companySheet() raises an error.
void PickList::UserForm_QueryClose(int16_t&, int16_t) { QXRShare::xlApp().reset(); }

void PickList::followSearchText() {
    if (!textBox("TextBox1").Text().empty()) {
        image("Image_x").setVisible(true);
        image("Image_xr").setVisible(false);
    } else {
        image("Image_x").setVisible(false);
    }
}

void PickList::writeSelected(std::span<const PickTarget> targets) {
    const forms::ListItem* item = list().SelectedItem();
    // Without a selected row nothing is written and the form stays open.
    if (!item) return;
    // Every copy of a target type gets the value, whatever its copy number; each write runs that
    // field's own change procedure, which copies and checks in its turn.
    for (const auto& o : core::sheetObjects()) {
        const std::string name = o->Name();
        // Part 1 is the type between the bars: "付款人全称_fkrmc_1" gives "fkrmc". Objects whose name
        // has no such part are passed over.
        const std::string type = QXRShare::NamePart(name, 1);
        if (type.empty()) continue;
        for (const PickTarget& t : targets) {
            if (t.type != type) continue;
            core::textBoxOf(*o).setText(item->SubItems(t.subItem));
            // Comes after the text is set, so that the font is fitted to the new value; in
            // frmAccount's tables only the full names ask for it.
            if (t.fitFont) QXRShare::FitFont(name);
        }
    }
    // Comes last because item points into this form's list, which has to live until every field is
    // written.
    unloadMe();
}

} // namespace assistants
