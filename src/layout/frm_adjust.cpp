/*
 * Runs the form that moves and resizes the input fields of the active sheet. Activation lists the
 * display names of the visible text boxes in ListBox1, while names_ keeps their full names at the
 * same positions, so a selected row leads back to its field. A nudge command looks up its Nudge,
 * and run applies it to each selected row, scaled by the level chosen in ListBox2. The looks of
 * the picture buttons are bound as additional handlers from a table. Closing gives the fields
 * their plain look back and lets go of the host application.
 */
#include "layout/frm_adjust.h"

#include "assistants/picture_buttons.h"
#include "core/form_openers.h"
#include "core/qxr_share.h"
#include "layout/adjust_field_looks.h"
#include "layout/adjust_nudges.h"
#include "layout/adjust_picture_buttons.h"
#include "layout/frm_inputinit.h"
#include "layout/tool_buttons.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/host/application.h"
#include "platform/host/field.h"
#include "platform/host/field_font.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/window.h"
#include "platform/host/worksheet.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"
#include "platform/vb/variant.h"

namespace {

constexpr double kCompactTwips = 5895;
constexpr double kExpandedTwips = 8205;
// Lies between the two widths, so CommandMore_Click can tell the form's state from its width
// without a separate flag.
constexpr double kSwitchTwips = 6000;

// A handler-table row that shows a picture button's look: one behaviour for all the buttons.
forms::On<frmAdjust> lookRow(const layout::AdjustPictureEvent& e) {
    // The closure copies the name as a view, so the characters behind it must outlive the form.
    return {e.control, e.event, [button = e.button, look = e.look](forms::UserForm& form, const forms::EventArgs&) {
                assistants::showLook(form, button, look);
            }};
}

} // namespace

frmAdjust::frmAdjust() : UserForm(frmAdjustDesign()) {
    bindEvents<frmAdjust>({
        {"UserForm", "Activate", &frmAdjust::UserForm_Activate},
        {"UserForm", "QueryClose", &frmAdjust::UserForm_QueryClose},
        {"UserForm", "Error", &frmAdjust::UserForm_Error},
        {"CommandMore", "Click", &frmAdjust::CommandMore_Click},
        {"CommandButton10", "Click", &frmAdjust::CommandButton10_Click},
        {"Image1", "Click", &frmAdjust::Image1_Click},
        {"Image2", "Click", &frmAdjust::Image2_Click},
        {"Image3", "Click", &frmAdjust::Image3_Click},
        {"Image4", "Click", &frmAdjust::Image4_Click},
        {"CommandButton1", "Click", &frmAdjust::CommandButton1_Click},
        {"CommandButton2", "Click", &frmAdjust::CommandButton2_Click},
        {"CommandButton3", "Click", &frmAdjust::CommandButton3_Click},
        {"CommandButton7", "Click", &frmAdjust::CommandButton7_Click},
        {"CommandButton8", "Click", &frmAdjust::CommandButton8_Click},
        {"CommandButton9", "Click", &frmAdjust::CommandButton9_Click},
        {"CmdHeight", "Click", &frmAdjust::CmdHeight_Click},
        {"CmdWidth", "Click", &frmAdjust::CmdWidth_Click},
        {"CmdBottom", "Click", &frmAdjust::CmdBottom_Click},
        {"CmdSyS", "Click", &frmAdjust::CmdSyS_Click},
        {"CommandUp", "Click", &frmAdjust::Commandup_Click},
        {"CommandDown", "Click", &frmAdjust::Commanddown_Click},
        {"Label6", "Click", &frmAdjust::Label6_Click},
        {"Label7", "Click", &frmAdjust::Label7_Click},
        {"CommandButn", "Click", &frmAdjust::CommandButn_Click},
        {"UserForm", "MouseMove", &frmAdjust::UserForm_MouseMove},
        {"Image12", "MouseMove", &frmAdjust::Image12_MouseMove},
    });
    // Adds the hover and pressed looks to the clicks bound above; Image1, for example, can have a
    // Click handler there and mouse handlers here.
    for (const layout::AdjustPictureEvent& e : layout::adjustPictureEvents()) bindEvents<frmAdjust>({lookRow(e)});
}

void frmAdjust::UserForm_Activate() {
    setWidthTwips(kCompactTwips);
    for (const char* arrow : {"Label_up", "Label_down", "Label_right", "Label_left"})
        label(arrow).setPicture(image("ImageArr_N").Picture());
    label("CommandMore").setPicture(image("ImageUD_N").Picture());
    label("CommandButn").setPicture(image("ImageUD_N").Picture());
    TxbInit();
    QXRShare::GetApp(QXRShare::xlApp());
    // Emptying the row source empties the list, so a form shown again gets its nine rows once.
    forms::ListBox& levels = listBox("ListBox2");
    levels.setRowSource("");
    levels.Clear();
    levels.AddItem("-");
    for (int level = 1; level <= 8; ++level) levels.AddItem(std::to_string(level));
    // The starting level 2 means a step of 3 * (2 - 1) + 0.5 = 3.5 points.
    levels.setValue(vb::Variant(int32_t{2}));
    QXRShare::xlApp()->ActiveWindow()->setZoom(100);
}

// Without any input field the list keeps the rows it has; only the name array is emptied.
void frmAdjust::TxbInit() {
    names_.clear();
    const int16_t count = QXRShare::TxbCount();
    if (count == 0) return;
    // The loop below fills these slots by position, so TxbCount must count at least the visible
    // text boxes that the loop meets.
    names_.assign(count, std::string());
    forms::ListBox& list = listBox("ListBox1");
    list.Clear();
    list.setRowSource("");
    QXRShare::GetApp(QXRShare::xlApp());
    size_t next = 0;
    for (const auto& o : QXRShare::activeSheet().OLEObjects().items()) {
        // Hidden fields are left out of the list and cannot be nudged, though closing the form
        // resets their look too.
        if (o->ProgId() != "Forms.TextBox.1" || !o->Visible()) continue;
        o->field()->setBorderStyle(host::fmBorderStyleSingle);
        // The full name and the list row are added together, which keeps index i of names_ in step
        // with row i of ListBox1. The row shows only name part 0, which several fields may share,
        // so the row text alone would not identify a field.
        names_[next++] = o->Name();
        list.AddItem(QXRShare::NamePart(o->Name(), 0));
    }
}

void frmAdjust::UserForm_QueryClose(int16_t&, int16_t) {
    // The looks are reset first, while the application pointer is still held.
    layout::resetFieldLooks(QXRShare::activeSheet());
    QXRShare::xlApp().reset();
}

void frmAdjust::UserForm_Error() {}

void frmAdjust::CommandMore_Click() {
    // From 5895 twips a click widens the form to 8205 and the caption offers to shrink it; the
    // next click finds 8205 above 6000 and goes back.
    if (widthTwips() > kSwitchTwips) {
        setWidthTwips(kCompactTwips);
        label("CommandMore").setCaption("更多");
    } else {
        setWidthTwips(kExpandedTwips);
        label("CommandMore").setCaption("收缩");
    }
}

// Precise placement runs with this form unloaded; the form that follows is a fresh one.
void frmAdjust::CommandButton10_Click() {
    // No member of this object is used after unloadMe, and later edits should keep it so. Both
    // forms are shown modally, so the adjustment form returns only after frmInputinit has closed.
    unloadMe();
    core::form<frmInputinit>().Show(forms::ShowMode::Modal);
    core::form<frmAdjust>().Show(forms::ShowMode::Modal);
}

void frmAdjust::CommandButn_Click() {
    // Without a returned caption the label keeps the text it has.
    if (auto caption = layout::placeToolButtons(QXRShare::activeSheet())) label("CommandButn").setCaption(*caption);
}

// --- picture buttons -------------------------------------------------------------------------

void frmAdjust::ButnInit() { assistants::resetMarkedButtons(*this); }

// Forms controls raise no mouse-leave event, so a move over the surrounding form or Image12 is
// what ends a hover look.
void frmAdjust::UserForm_MouseMove(int16_t, int16_t, float, float) { ButnInit(); }

void frmAdjust::Image12_MouseMove(int16_t, int16_t, float, float) { ButnInit(); }

// --- what the field commands share -----------------------------------------------------------

int32_t frmAdjust::SelCount() const {
    const forms::ListBox& list = listBox("ListBox1");
    int32_t n = 0;
    for (int32_t i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i)) ++n;
    return n;
}

// Shows the prompt itself, so a caller simply returns on false.
bool frmAdjust::anySelected() const {
    if (SelCount() != 0) return true;
    vb::MsgBox("请选择栏位名称！", vb::mb::OKOnly, "提示");
    return false;
}

const std::string& frmAdjust::slot(int32_t row) const {
    // The list can hold rows that names_ does not: when TxbInit finds no field it empties names_
    // but leaves the list alone. Choosing such a row raises the subscript error here instead of
    // reading past the end.
    if (row < 0 || row >= static_cast<int32_t>(names_.size())) vb::raise(vb::Err::SubscriptOutOfRange);
    return names_[row];
}

std::vector<int32_t> frmAdjust::selectedRows() const {
    const forms::ListBox& list = listBox("ListBox1");
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i)) rows.push_back(i);
    return rows;
}

// The row "-" is level 0, so its step is negative and every command works the other way.
double frmAdjust::step() const {
    const double level = vb::CDbl(listBox("ListBox2").Value());
    // Levels 1 to 8 give 0.5, 3.5, 6.5 and so on up to 21.5 points; level 0 gives 3 * (0 - 1) +
    // 0.5 = -2.5.
    return 3 * (level - 1) + 0.5;
}

// --- nudges and sizes ------------------------------------------------------------------------

// One field at a time, rows from the top; a field whose new measure the host would not take
// (a size of zero or less, a font size outside the font's range) is left as it is.
void frmAdjust::run(const layout::Nudge& nudge) {
    if (!anySelected()) return;
    host::Worksheet& sheet = QXRShare::activeSheet();
    for (int32_t row : selectedRows()) {
        const std::string& name = slot(row);
        // At level 2 a minus command gives -1 * 3.5 = -3.5. At level 0 it gives -1 * -2.5 = +2.5,
        // so minus enlarges the field.
        const double change = nudge.direction * step();
        if (nudge.measure == layout::Measure::FontSize) {
            // The font belongs to the text box inside the embedded object, not to its shape, so
            // this measure is reached through OLEObjects and the others through Shapes.
            for (const auto& o : sheet.OLEObjects().items()) {
                if (o->Name() != name) continue;
                auto box = o->field();
                if (!box) continue;
                const double size = box->Font().Size() + change;
                // A 12-point font reduced at level 5 would come to 12 - 12.5 = -0.5, which is
                // refused, so it stays at 12.
                if (layout::takesValue(nudge.measure, size)) box->Font().setSize(size);
            }
            continue;
        }
        host::Shape& shape = *sheet.Shapes().Item(name);
        switch (nudge.measure) {
        // Top is measured downwards from the sheet's upper edge, so direction -1 moves a field up.
        // Places are set without a check because takesValue accepts any value for them.
        case layout::Measure::Top: shape.setTop(shape.Top() + change); break;
        case layout::Measure::Left: shape.setLeft(shape.Left() + change); break;
        case layout::Measure::Height:
            // A height of 10 reduced at level 4 becomes 10 - 9.5 = 0.5; at level 5 it would be
            // -2.5, so it stays 10.
            if (layout::takesValue(nudge.measure, shape.Height() + change)) shape.setHeight(shape.Height() + change);
            break;
        case layout::Measure::Width:
            if (layout::takesValue(nudge.measure, shape.Width() + change)) shape.setWidth(shape.Width() + change);
            break;
        // Font sizes were dealt with above and do not get here; the case keeps the switch
        // complete.
        case layout::Measure::FontSize: break;
        }
    }
}

// The nudge handlers differ only in the name they pass, which must match an entry in the nudge
// table, or nudgeFor throws.
void frmAdjust::Image1_Click() { run(layout::nudgeFor("Image1")); }
void frmAdjust::Image2_Click() { run(layout::nudgeFor("Image2")); }
void frmAdjust::Image3_Click() { run(layout::nudgeFor("Image3")); }
void frmAdjust::Image4_Click() { run(layout::nudgeFor("Image4")); }
void frmAdjust::CommandButton1_Click() { run(layout::nudgeFor("CommandButton1")); }
void frmAdjust::CommandButton2_Click() { run(layout::nudgeFor("CommandButton2")); }
void frmAdjust::CommandButton3_Click() { run(layout::nudgeFor("CommandButton3")); }
void frmAdjust::CommandButton7_Click() { run(layout::nudgeFor("CommandButton7")); }
void frmAdjust::CommandButton8_Click() { run(layout::nudgeFor("CommandButton8")); }
void frmAdjust::CommandButton9_Click() { run(layout::nudgeFor("CommandButton9")); }
