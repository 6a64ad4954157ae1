#include "assistants/account_form.h"

#include <array>

#include "assistants/account_company_sheet.h"
#include "core/qxr_share.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_view.h"
#include "platform/forms/text_box.h"
#include "platform/vb/conversions.h"

namespace {

using assistants::PickTarget;

constexpr const char* kBothKinds = "收付款账号";

// Columns 2 to 5 of an item are the full name, account number, bank name and bank number.
constexpr std::array<PickTarget, 4> kPayerTargets{{
    {"fkrmc", 1, true},
    {"fkrzh", 2, false},
    {"fkhmc", 3, false},
    {"fkhh", 4, false},
}};
constexpr std::array<PickTarget, 4> kPayeeTargets{{
    {"skrmc", 1, true},
    {"skrzh", 2, false},
    {"skhmc", 3, false},
    {"skhh", 4, false},
}};

struct Column {
    const char* heading;  // fixed, or taken from row 2 of this column
    int sheetColumn;
    double width;
};
constexpr std::array<Column, 5> kColumns{{
    {"序号", 0, 0},
    {nullptr, 1, 240},
    {nullptr, 2, 200},
    {nullptr, 3, 200},
    {nullptr, 4, 100},
}};

} // namespace

frmAccount::frmAccount() : PickList(frmAccountDesign()) {
    bindEvents<frmAccount>({
        {"UserForm", "Activate", &frmAccount::UserForm_Activate},
        {"TextBox1", "Change", &frmAccount::TextBox1_Change},
    });
}

std::string frmAccount::kindText() const {
    const std::string& kind = label("ATX_strAcct").Caption();
    if (kind == "fk") return "付款账号";
    if (kind == "sk") return "收款账号";
    return {};
}

void frmAccount::UserForm_Activate() {
    QXRShare::GetApp(QXRShare::xlApp());
    image("Image_x").setVisible(false);
    image("Image_xr").setVisible(false);
    textBox("TextBox1").SetFocus();
    host::Worksheet& sheet = assistants::companySheet();
    forms::ListView& lv = list();
    lv.ListItems().Clear();
    lv.ColumnHeaders().Clear();
    lv.setView(forms::lvwReport);
    // The two further display options: whole rows selected, and lines between the cells.
    lv.setFullRowSelect(true);
    lv.setGridlines(true);
    for (const Column& c : kColumns) {
        const std::string heading =
            c.heading ? c.heading : assistants::cellText(sheet, assistants::kHeadingRow, c.sheetColumn);
        lv.ColumnHeaders().Add(std::nullopt, "", heading, c.width, forms::lvwColumnLeft);
    }
    lv.setLabelEdit(forms::lvwManual);
    fillList("");
    textBox("TextBox1").SetFocus();
}

void frmAccount::TextBox1_Change() {
    followSearchText();
    list().ListItems().Clear();
    fillList(textBox("TextBox1").Text());
}

void frmAccount::fillList(const std::string& search) {
    const std::string kind = kindText();
    // A kind the generated code never passes lists nothing: there is no block a pick could fill.
    if (kind.empty()) return;
    host::Worksheet& sheet = assistants::companySheet();
    const int last = assistants::lastFilledRow(sheet, 1);
    for (int r = assistants::kFirstAccountRow; r <= last; ++r) {
        const std::string e = assistants::cellText(sheet, r, 5);
        if (e != kind && e != kBothKinds) continue;
        bool hit = search.empty();
        // Column E is never searched: the kind is no part of the account.
        for (int c = 1; c <= 4 && !hit; ++c) hit = assistants::cellContains(sheet, r, c, search);
        if (hit) addAccount(sheet, r);
    }
}

void frmAccount::addAccount(host::Worksheet& sheet, int row) {
    forms::ListItems& items = list().ListItems();
    forms::ListItem& item = items.Add(std::nullopt, "", vb::CStr(vb::Variant(items.Count() + 1)));
    for (int c = 1; c <= 4; ++c) item.setSubItems(c, assistants::cellText(sheet, row, c));
}

void frmAccount::AcctSet() {
    const std::string& kind = label("ATX_strAcct").Caption();
    if (kind == "fk") writeSelected(kPayerTargets);
    else if (kind == "sk") writeSelected(kPayeeTargets);
}
