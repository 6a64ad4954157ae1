#include "assistants/bank_form.h"

#include <array>

#include "assistants/account_company_sheet.h"
#include "core/qxr_share.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_view.h"
#include "platform/forms/text_box.h"
#include "platform/vb/error.h"

namespace {

using assistants::PickTarget;

constexpr int kBankName = 3;
constexpr int kBankNumber = 4;

// Columns 2 and 3 of an item are the bank name and the bank number.
constexpr std::array<PickTarget, 2> kPayerTargets{{{"fkhmc", 1, true}, {"fkhh", 2, false}}};
constexpr std::array<PickTarget, 2> kPayeeTargets{{{"skhmc", 1, true}, {"skhh", 2, false}}};

} // namespace

frmBank::frmBank() : PickList(frmBankDesign()) {
    bindEvents<frmBank>({
        {"UserForm", "Activate", &frmBank::UserForm_Activate},
        {"TextBox1", "Change", &frmBank::TextBox1_Change},
    });
}

void frmBank::UserForm_Activate() {
    QXRShare::GetApp(QXRShare::xlApp());
    image("Image_x").setVisible(false);
    image("Image_xr").setVisible(false);
    BankInit();
    textBox("TextBox1").SetFocus();
}

void frmBank::BankInit() {
    host::Worksheet& sheet = assistants::companySheet();
    forms::ListView& lv = list();
    lv.ColumnHeaders().Clear();
    lv.ListItems().Clear();
    // The two further display options: whole rows selected, and lines between the cells.
    lv.setFullRowSelect(true);
    lv.setGridlines(true);
    lv.ColumnHeaders().Add(std::nullopt, "", "序号", 0, forms::lvwColumnLeft);
    lv.ColumnHeaders().Add(std::nullopt, "", assistants::cellText(sheet, assistants::kHeadingRow, kBankName), 250,
                           forms::lvwColumnLeft);
    lv.ColumnHeaders().Add(std::nullopt, "", assistants::cellText(sheet, assistants::kHeadingRow, kBankNumber), 200,
                           forms::lvwColumnLeft);
    lv.setView(forms::lvwReport);
    lv.setLabelEdit(forms::lvwManual);
    const int last = assistants::lastFilledRow(sheet, kBankNumber);
    for (int r = assistants::kFirstAccountRow; r <= last; ++r) addBank(sheet, r);
}

void frmBank::TextBox1_Change() {
    followSearchText();
    host::Worksheet& sheet = assistants::companySheet();
    const int last = assistants::lastFilledRow(sheet, kBankNumber);
    const std::string search = textBox("TextBox1").Text();
    if (search.empty()) {
        BankInit();
        return;
    }
    list().ListItems().Clear();
    for (int r = assistants::kFirstAccountRow; r <= last; ++r)
        if (assistants::cellContains(sheet, r, kBankName, search) || assistants::cellContains(sheet, r, kBankNumber, search))
            addBank(sheet, r);
}

// The item's key is "I" and its bank number, so the list itself refuses a number listed
// already; that row, or any row the list refuses, is passed over.
void frmBank::addBank(host::Worksheet& sheet, int row) {
    const std::string number = assistants::cellText(sheet, row, kBankNumber);
    forms::ListItem* item = nullptr;
    try {
        item = &list().ListItems().Add(std::nullopt, "I" + number, number);
    } catch (const vb::VbError&) {
        return;
    }
    item->setSubItems(1, assistants::cellText(sheet, row, kBankName));
    item->setSubItems(2, number);
}

void frmBank::BankSet() {
    const std::string& kind = label("ATX_strBank").Caption();
    if (kind == "fk") writeSelected(kPayerTargets);
    else if (kind == "sk") writeSelected(kPayeeTargets);
    // A kind the generated code never passes names no block: the list closes without writing.
    else if (list().SelectedItem()) unloadMe();
}
