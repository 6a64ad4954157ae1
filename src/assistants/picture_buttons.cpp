/*
 * Maps form and button names to the picture holders of each look, and swaps a label's picture by
 * that map. showLook is the way in for mouse handlers: it finds the button, returns its neighbours
 * to normal and then sets the look asked for. On forms marked HoverMark::Tag it also leaves "1" in
 * the button's Tag, which resetMarkedButtons later uses to find the buttons to restore. The table
 * is the only place that ties names to holders, so a new button needs an entry there before a
 * handler may name it.
 */
#include "assistants/picture_buttons.h"

#include <stdexcept>
#include <string>

#include "platform/forms/control.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/user_form.h"

namespace assistants {

namespace {

// Buttons of one shape share one set of holders.
PictureButton upDown(std::string_view name, std::vector<std::string_view> neighbours = {}) {
    return {name, "ImageUD_N", "ImageUD_O", "ImageUD_D", std::move(neighbours)};
}
PictureButton wide(std::string_view name, bool pressable) {
    // An empty holder name stands for a missing look; setLook then returns early, so a press
    // leaves the current picture in place.
    return {name, "ImageExp_N", "ImageExp_O", pressable ? "ImageExp_D" : ""};
}
PictureButton plus(std::string_view name) { return {name, "ImagePlus_N", "ImagePlus_O", "ImagePlus_D"}; }
PictureButton minus(std::string_view name) { return {name, "ImageMinus_N", "ImageMinus_O", "ImageMinus_D"}; }
// The four arrow frames touch one another, so the pointer passes from one straight onto the next.
PictureButton arrowFrame(std::string_view name) {
    std::vector<std::string_view> others;
    for (std::string_view n : {"Label_up", "Label_left", "Label_right", "Label_down"})
        if (n != name) others.push_back(n);
    return {name, "ImageArr_N", "ImageArr_O", "", std::move(others)};
}
// The holder numbers do not follow the order of the looks: Image5 is hover and Image4 is pressed.
PictureButton pickListExit() { return {"Label2", "Image3", "Image5", "Image4"}; }
PictureButton command(std::string_view name, std::vector<std::string_view> neighbours = {}) {
    return {name, "Image_default", "Image_over", "Image_down", std::move(neighbours)};
}

} // namespace

const std::vector<PictureButtonForm>& pictureButtonTable() {
    // Built once and kept for the program's life, so the pointers that findPictureButton hands out
    // stay valid. The names are views of string literals, which last as long.
    static const std::vector<PictureButtonForm> table = {
        {"frmAdjust",
         HoverMark::Tag,
         {upDown("CommandUp", {"CommandDown"}), upDown("CommandDown", {"CommandUp"}), upDown("CommandMore"),
          upDown("CommandButn"), wide("CmdHeight", true), wide("CmdWidth", true), wide("CmdBottom", false),
          wide("CmdSyS", false), wide("Label6", false), wide("Label7", false), wide("CommandButton10", false),
          plus("CommandButton1"), plus("CommandButton2"), plus("CommandButton3"), minus("CommandButton7"),
          minus("CommandButton8"), minus("CommandButton9"), arrowFrame("Label_up"), arrowFrame("Label_left"),
          arrowFrame("Label_right"), arrowFrame("Label_down")}},
        {"frmAccount", HoverMark::None, {pickListExit()}},
        {"frmBank", HoverMark::None, {pickListExit()}},
        {"frmTreeView", HoverMark::None, {command("CmdAdd", {"CmdDel"}), command("CmdDel", {"CmdAdd"})}},
        {"frmDeltextbox", HoverMark::None, {command("CommandButton1")}},
    };
    return table;
}

namespace {

const PictureButtonForm* findForm(std::string_view formName) {
    for (const PictureButtonForm& f : pictureButtonTable())
        if (f.form == formName) return &f;
    return nullptr;
}

std::string_view holderOf(const PictureButton& b, Look look) {
    switch (look) {
    case Look::Normal: return b.normal;
    case Look::Hover: return b.hover;
    case Look::Pressed: return b.pressed;
    }
    return {};
}

void setLook(forms::UserForm& form, const PictureButton& b, Look look) {
    const std::string_view holder = holderOf(b, look);
    if (holder.empty()) return;
    // The label gets the picture the holder has at this moment, so the holders must be filled
    // before the first swap.
    form.label(b.name).setPicture(form.image(holder).Picture());
}

} // namespace

const PictureButton* findPictureButton(std::string_view formName, std::string_view button) {
    const PictureButtonForm* f = findForm(formName);
    if (!f) return nullptr;
    for (const PictureButton& b : f->buttons)
        if (b.name == button) return &b;
    return nullptr;
}

void showLook(forms::UserForm& form, std::string_view button, Look look) {
    const PictureButton* b = findPictureButton(form.Name(), button);
    if (!b) throw std::logic_error(form.Name() + " has no picture button " + std::string(button));
    // When the pointer goes straight from CmdAdd to CmdDel, the hover of CmdDel turns CmdAdd back
    // without a mouse move on the form between them. Every neighbour in the table must itself be a
    // button of the same form, because the lookup result is dereferenced here.
    if (look != Look::Normal)
        for (std::string_view n : b->neighbours) setLook(form, *findPictureButton(form.Name(), n), Look::Normal);
    setLook(form, *b, look);
    if (look == Look::Hover && findForm(form.Name())->mark == HoverMark::Tag) form.Controls(b->name).setTag("1");
}

void resetMarkedButtons(forms::UserForm& form) {
    for (const auto& c : form.controls()) {
        if (c->Tag() != "1") continue;
        const PictureButton* b = findPictureButton(form.Name(), c->Name());
        // A control may carry the Tag "1" for a use of its own; without a table entry it keeps
        // both its Tag and its look.
        if (!b) continue;
        setLook(form, *b, Look::Normal);
        c->setTag("0");
    }
}

} // namespace assistants
