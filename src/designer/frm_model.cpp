/*
 * Runs the designer's window: it ties control events to handlers, fills the lists on opening,
 * switches between the collapsed and the expanded height, and leads from the toolbar to the other
 * design steps. Opening holds the host reference that closing releases. Most toolbar steps replace
 * the designer: it unloads, the other form runs modally, and a fresh designer is shown afterwards.
 * The picture step instead runs with the designer still loaded. The two mode handlers keep OptAdd
 * and OptNew opposite, which readRequest relies on when it picks the mode.
 */
#include "designer/frm_model.h"

#include "core/form_openers.h"
#include "core/qxr_share.h"
#include "designer/digit_places.h"
#include "designer/toolbar_forms.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/option_button.h"
#include "platform/host/worksheet.h"
#include "platform/vb/resume_next.h"

namespace {

// A twip is a twentieth of a point, so these heights are 56.25, 402 and 454.5 points.
constexpr double kCollapsedTwips = 1125;
constexpr double kExpandedTwips = 8040;
constexpr double kDirectoryTwips = 9090;
constexpr uint32_t kChosenColor = 0xFFFFC0;
constexpr uint32_t kButtonFace = 0x8000000F;
// The leading empty entry lets a list be set back to no count.
const char* const kCounts[] = {"", "1", "2", "3", "4", "5", "6"};

// The designer unloads itself first, so that the other form works on the sheets without it;
// when that form closes a new designer in its opening state comes back. The handler returns
// only when that new designer closes.
void openFromToolbar(frmModel& self, designer::ToolbarForm which) {
    const designer::FormReference& reference = designer::toolbarForm(which);
    // Has to come before the unload: with no form to open, the designer would otherwise vanish and
    // nothing would take its place.
    if (!reference) return;
    self.unloadMe();
    if (which == designer::ToolbarForm::Directory) {
        // The workbook may have the directory open without making it modal.
        vb::ResumeNext onError;
        onError([&] { core::Library::current().forms().Unload(reference()); });
    }
    // Fetched only after the unload above, so that the caption and height are set on the very
    // instance that is shown.
    forms::UserForm& other = reference();
    if (which == designer::ToolbarForm::Directory) {
        other.setCaption("凭证类型维护");
        // Tall enough to show the directory's new, rename and delete buttons below its list.
        other.setHeightTwips(kDirectoryTwips);
    }
    other.Show(forms::ShowMode::Modal);
    // The designer is asked for anew because `self` was unloaded above and must not be used from
    // there on.
    core::form<frmModel>().Show(forms::ShowMode::Modal);
}

} // namespace

frmModel::frmModel() : UserForm(frmModelDesign()) {
    // The first string is the control's name, which can differ in case from the method: CmdPic
    // runs Cmdpic_Click and OptNew runs Optnew_Click.
    bindEvents<frmModel>({
        {"UserForm", "Initialize", &frmModel::UserForm_Initialize},
        {"UserForm", "QueryClose", &frmModel::UserForm_QueryClose},
        {"CmdTxb", "Click", &frmModel::CmdTxb_Click},
        {"CmdAdd", "Click", &frmModel::CmdAdd_Click},
        {"CmdDel", "Click", &frmModel::CmdDel_Click},
        {"CmdVoucher", "Click", &frmModel::CmdVoucher_Click},
        {"CmdPic", "Click", &frmModel::Cmdpic_Click},
        {"CmdAdjust", "Click", &frmModel::CmdAdjust_Click},
        {"CmdPage", "Click", &frmModel::CmdPage_Click},
        {"OptAdd", "Click", &frmModel::OptAdd_Click},
        {"OptNew", "Click", &frmModel::Optnew_Click},
        {"Xnian", "Click", &frmModel::Xnian_Click},
        {"Dnian", "Click", &frmModel::Dnian_Click},
        {"fkrmc", "Click", &frmModel::fkrmc_Click},
        {"fkrzh", "Click", &frmModel::fkrzh_Click},
        {"fkhmc", "Click", &frmModel::fkhmc_Click},
        {"fkhh", "Click", &frmModel::fkhh_Click},
        {"skrmc", "Click", &frmModel::skrmc_Click},
        {"skrzh", "Click", &frmModel::skrzh_Click},
        {"skhmc", "Click", &frmModel::skhmc_Click},
        {"skhh", "Click", &frmModel::skhh_Click},
        {"X11", "Click", &frmModel::X11_Click},
        {"dxje", "Click", &frmModel::dxje_Click},
        {"mxje", "Click", &frmModel::mxje_Click},
        {"hjje", "Click", &frmModel::hjje_Click},
        {"xxje", "Click", &frmModel::xxje_Click},
        {"Z16", "Click", &frmModel::Z16_Click},
        {"zfmm", "Click", &frmModel::zfmm_Click},
        {"单选_dx_1", "Change", &frmModel::单选_dx_1_Change},
        {"单选_dx_2", "Change", &frmModel::单选_dx_2_Change},
        {"单选_dx_3", "Change", &frmModel::单选_dx_3_Change},
        {"单选_dx_4", "Change", &frmModel::单选_dx_4_Change},
        {"单选_dx_5", "Change", &frmModel::单选_dx_5_Change},
        {"单选_dx_6", "Change", &frmModel::单选_dx_6_Change},
        {"单选_dx_7", "Change", &frmModel::单选_dx_7_Change},
        {"单选_dx_8", "Change", &frmModel::单选_dx_8_Change},
        {"单选_dx_9", "Change", &frmModel::单选_dx_9_Change},
    });
}

void frmModel::UserForm_Initialize() {
    QXRShare::GetApp(QXRShare::xlApp());
    setHeightTwips(kCollapsedTwips);
    // Counts the combo boxes whose names start with "C", which leaves out X11C, as that list holds
    // digit places and not counts.
    int countLists = 0;
    for (const auto& c : controls())
        if (c->kind() == forms::ControlKind::ComboBox && c->Name().starts_with("C")) ++countLists;
    // Relies on the counted lists being named ComboBox1 upwards without a gap. With 12 of them the
    // names asked for are ComboBox1 to ComboBox12, so a combo box with another name in "C" would
    // make the loop ask for one too many.
    for (int i = 1; i <= countLists; ++i)
        for (const char* count : kCounts) comboBox("ComboBox" + std::to_string(i)).AddItem(count);
    // amountGrid looks the chosen text up in this same table and raises an error when it is not
    // there, so the entries must stay exactly as the table spells them.
    for (std::string_view place : designer::kDigitPlaces) comboBox("X11C").AddItem(std::string(place));
    setCaption("【" + QXRShare::activeSheet().Name() + "】界面设计");
    // Starting in append mode means that emptying the sheet takes a deliberate choice of OptNew.
    optionButton("OptAdd").setValue(true);
    commandButton("CmdAdd").setVisible(false);
    commandButton("CmdDel").setVisible(false);
}

// Only the shared pointer is let go here; CmdAdd_Click works through its own copy of it.
void frmModel::UserForm_QueryClose(int16_t&, int16_t) { QXRShare::xlApp().reset(); }

void frmModel::collapse() {
    commandButton("CmdAdd").setVisible(false);
    commandButton("CmdDel").setVisible(false);
    commandButton("CmdTxb").setVisible(true);
    setHeightTwips(kCollapsedTwips);
}

// Mirrors collapse(): CmdTxb shows only while CmdAdd and CmdDel are hidden, so a button added to
// one method needs its counterpart in the other.
void frmModel::expand() {
    commandButton("CmdAdd").setVisible(true);
    commandButton("CmdDel").setVisible(true);
    commandButton("CmdTxb").setVisible(false);
    setHeightTwips(kExpandedTwips);
}

void frmModel::CmdTxb_Click() { expand(); }

void frmModel::CmdDel_Click() { openFromToolbar(*this, designer::ToolbarForm::DeleteField); }

void frmModel::CmdVoucher_Click() { openFromToolbar(*this, designer::ToolbarForm::Directory); }

void frmModel::CmdAdjust_Click() { openFromToolbar(*this, designer::ToolbarForm::Adjust); }

void frmModel::CmdPage_Click() { openFromToolbar(*this, designer::ToolbarForm::PageSetup); }

void frmModel::Cmdpic_Click() {
    // An empty step makes the button do nothing. The step receives this form, which stays loaded.
    if (const designer::PictureStep& step = designer::voucherPictureStep()) step(*this);
}

void frmModel::OptAdd_Click() {
    optionButton("OptAdd").setBackColor(kChosenColor);
    optionButton("OptNew").setBackColor(kButtonFace);
    // readRequest looks at OptNew alone, so it has to be off here for the run to append.
    optionButton("OptNew").setValue(false);
}

void frmModel::Optnew_Click() {
    optionButton("OptNew").setBackColor(kChosenColor);
    optionButton("OptAdd").setBackColor(kButtonFace);
    optionButton("OptAdd").setValue(false);
}
